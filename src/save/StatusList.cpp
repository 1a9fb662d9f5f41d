/*
 * Reads and edits the list as plain characters, each edit returning a new string.
 */
#include "save/StatusList.h"

namespace atelier {

std::string StatusList::PadTo(std::string_view list, std::size_t count) {
    std::string out(list);
    if (out.size() < count) out.append(count - out.size(), kLocked);
    return out;
}

bool StatusList::IsUnlocked(std::string_view list, std::size_t index) {
    return index >= 1 && index <= list.size() && list[index - 1] == kUnlocked;
}

std::string StatusList::Unlock(std::string_view list, std::size_t index) {
    // Index 0 names no object, so the list comes back unchanged.
    if (index < 1) return std::string(list);
    // Padding first makes the position exist: unlocking 3 in "1" goes through "100" to "101".
    std::string out = PadTo(list, index);
    out[index - 1] = kUnlocked;
    return out;
}

bool StatusList::AllUnlocked(std::string_view list) {
    return list.find(kLocked) == std::string_view::npos;
}

}  // namespace atelier
