/*
 * Converts between the saved text and a vector of ints. Parse keeps one entry per position even
 * when it cannot read one, so later slots do not shift; PadTo uses it just to count and leaves the
 * existing text untouched.
 */
#include "save/SlotList.h"

#include <charconv>

namespace atelier {

std::vector<int> SlotList::Parse(std::string_view list) {
    std::vector<int> slots;
    if (list.empty()) return slots;
    std::size_t start = 0;
    while (true) {
        const std::size_t sep = list.find('_', start);
        const std::string_view entry =
            list.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start);
        int value = kEmpty;
        const auto [next, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
        // The whole entry must be a number that fits an int: 12a, an empty entry and an
        // overflowing one become -1.
        const bool whole = error == std::errc{} && next == entry.data() + entry.size() && !entry.empty();
        slots.push_back(whole ? value : kEmpty);
        if (sep == std::string_view::npos) return slots;
        start = sep + 1;
    }
}

std::string SlotList::Join(const std::vector<int>& slots) {
    std::string out;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i > 0) out += '_';
        out += std::to_string(slots[i]);
    }
    return out;
}

std::string SlotList::PadTo(std::string_view list, std::size_t count) {
    std::string out(list);
    std::size_t entries = list.empty() ? 0 : Parse(list).size();
    // The first entry takes no separator, so an empty list gets it here; the list 3 skips this and
    // becomes 3_-1_-1_-1 for a count of 4.
    if (entries == 0 && count > 0) {
        out = std::to_string(kEmpty);
        entries = 1;
    }
    for (; entries < count; ++entries) out += "_" + std::to_string(kEmpty);
    return out;
}

}  // namespace atelier
