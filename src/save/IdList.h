#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace atelier {

// The saved list of unlocked store objects of one category: object ids joined by "+", the empty string
// being the empty list. An id is "_"-separated numbers whose first is the category (4 tools, 5 paint
// colours, 6 brush textures, 7 pearls, 8 nail textures).
struct IdList {
    static std::vector<std::string> Split(std::string_view list);
    // Appends "+" and the id, or gives the id alone when the list is empty.
    static std::string Add(std::string_view list, std::string_view id);
    static bool Contains(std::string_view list, std::string_view id);
    // The category of an id ("7_2" is 7), or none when the id does not start with a number.
    static std::optional<int> Category(std::string_view id);
};

}  // namespace atelier
