#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace atelier {

// The saved display slots of one furniture location: integers joined by "_", "-1" marking an empty slot.
struct SlotList {
    static constexpr int kEmpty = -1;
    static constexpr std::size_t kSlotsPerLocation = 4;

    // The entries; the empty string has none. An entry that is not an integer reads as an empty slot.
    static std::vector<int> Parse(std::string_view list);
    static std::string Join(const std::vector<int>& slots);
    // Brings a list to `count` entries by appending "_-1" (an empty string becomes `count` "-1" entries);
    // a longer list stays as it is.
    static std::string PadTo(std::string_view list, std::size_t count = kSlotsPerLocation);
};

}  // namespace atelier
