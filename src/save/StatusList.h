#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace atelier {

// The saved lock state of the configured unlock objects of one kind: one character per object in
// configuration order, "0" locked and "1" unlocked; the object with 1-based index i is character i-1.
struct StatusList {
    static constexpr char kLocked = '0';
    static constexpr char kUnlocked = '1';

    // Pads on the right with "0" up to `count` characters; never shortens.
    static std::string PadTo(std::string_view list, std::size_t count);
    // Whether the object with 1-based index `index` is unlocked; an index past the list reads locked.
    static bool IsUnlocked(std::string_view list, std::size_t index);
    // Marks the object with 1-based index `index` unlocked, padding with "0" first when the list is short.
    static std::string Unlock(std::string_view list, std::size_t index);
    // A list without a "0": everything of that kind is unlocked.
    static bool AllUnlocked(std::string_view list);
};

}  // namespace atelier
