#pragma once
#include <optional>
#include <string_view>

namespace atelier {

// A model's look from the level document: three numbers joined by "_", read as (skin, hair, eyes).
// The skin dresses both body and face; the hair number also picks the fur colour of fur steps.
struct CharacterLook {
    int skin = 1;
    int hair = 1;
    int eyes = 1;

    bool operator==(const CharacterLook&) const = default;
};

// The look of a look string, or none unless it is exactly three whole numbers joined by "_".
std::optional<CharacterLook> ParseCharacterLook(std::string_view text);

}  // namespace atelier
