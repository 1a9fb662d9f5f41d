/*
 * Works on the list as plain text: Split cuts it at each plus sign, Contains searches the pieces,
 * and Add returns a new string without checking for duplicates.
 */
#include "save/IdList.h"

#include <algorithm>
#include <charconv>

namespace atelier {

std::vector<std::string> IdList::Split(std::string_view list) {
    std::vector<std::string> ids;
    if (list.empty()) return ids;
    std::size_t start = 0;
    while (true) {
        const std::size_t plus = list.find('+', start);
        ids.emplace_back(
            list.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start));
        if (plus == std::string_view::npos) return ids;
        start = plus + 1;
    }
}

std::string IdList::Add(std::string_view list, std::string_view id) {
    if (list.empty()) return std::string(id);
    std::string out(list);
    out += '+';
    out += id;
    return out;
}

bool IdList::Contains(std::string_view list, std::string_view id) {
    // Whole ids are compared, so 6_1 is not found in a list holding just 6_10.
    const auto ids = Split(list);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::optional<int> IdList::Category(std::string_view id) {
    int category = 0;
    const char* end = id.data() + id.size();
    const auto [next, error] = std::from_chars(id.data(), end, category);
    // The number must end the id or meet an underscore: 7 and 7_2 give 7, while 7x and an empty id
    // give none.
    if (error != std::errc{} || (next != end && *next != '_')) return std::nullopt;
    return category;
}

}  // namespace atelier
