/*
 * Turns a look string into its three numbers by position; their range is not tested, so "0_1_1" is
 * not refused here.
 */
#include "level/config/CharacterLook.h"

#include "level/config/StepStr.h"

namespace atelier {

std::optional<CharacterLook> ParseCharacterLook(std::string_view text) {
    std::optional<std::vector<int>> numbers = ParseNumberList(text);
    if (!numbers || numbers->size() != 3) return std::nullopt;
    return CharacterLook{(*numbers)[0], (*numbers)[1], (*numbers)[2]};
}

}  // namespace atelier
