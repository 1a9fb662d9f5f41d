/*
 * Cuts an id at its underscores into numbers and builds asset names from them. The first number
 * picks the category and the second the item; for tools the second picks a prefix from a table and
 * the third is appended to it. Malformed ids, unknown categories and tool numbers outside the
 * tables end in empty names, so callers must expect those.
 */
#include "level/Module_IdConvertResName.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace atelier {

namespace {

constexpr int kToolCategory = 4;
constexpr int kPaintColorCategory = 5;
constexpr int kBrushTextureCategory = 6;
constexpr int kPearlCategory = 7;
constexpr int kNailTextureCategory = 8;

// Picture and model prefixes of the nine tools, by tool number - 1.
constexpr std::array<std::string_view, 9> kToolSpritePrefix = {
    "工具_剪刀_",       "工具_喷漆罐_", "工具_滚刷_",     "工具_支架_", "工具_衣服破碎器_",
    "工具_指甲破碎器_", "工具_脱毛棒_", "工具_剃须套装_", "工具_熨斗_",
};
// Indexed by the same tool number as kToolSpritePrefix, so both tables must keep the same order.
constexpr std::array<std::string_view, 9> kToolModelPrefix = {
    "Scissor_", "Paint_-", "Brush_-", "JewelryRack_", "Erase_", "NailClean_", "Sticky_", "Shave_-", "Iron_",
};

// The id's parts as numbers; none when a part is empty or not a whole number.
std::optional<std::vector<int>> parseId(std::string_view id) {
    std::vector<int> numbers;
    std::size_t start = 0;
    while (true) {
        // "4_2_5" gives 4, 2, 5; "4__5" and "4_" contain an empty part and give none.
        const std::size_t end = id.find('_', start);
        const std::string_view part =
            id.substr(start, end == std::string_view::npos ? id.size() - start : end - start);
        int value = 0;
        const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character that does not fit without reporting an error, so
        // "5a" is caught only by comparing the end pointer. A number too large for int is caught
        // by the error code.
        if (part.empty() || error != std::errc() || rest != part.data() + part.size()) return std::nullopt;
        numbers.push_back(value);
        if (end == std::string_view::npos) return numbers;
        start = end + 1;
    }
}

std::optional<std::string_view> toolPrefix(const std::array<std::string_view, 9>& table, int tool) {
    if (tool < 1 || tool > static_cast<int>(table.size())) return std::nullopt;
    return table[static_cast<std::size_t>(tool - 1)];
}

// Numbers beyond those a category uses are ignored: "7_3_9" names the same pictures as "7_3".
// Pearls and tools have a shadow per picture, while the other categories share one each.
std::pair<std::string, std::string> spriteNames(const std::vector<int>& numbers) {
    if (numbers.size() < 2) return {};
    const std::string n = std::to_string(numbers[1]);
    switch (numbers[0]) {
        case kPaintColorCategory:
            return {"PaintColor_" + n, "ShadowPaintColor"};
        case kBrushTextureCategory:
            return {"BrushTexture_" + n, "ShadowBrushTexture"};
        case kPearlCategory:
            return {"Pearl_" + n, "ShadowPearl_" + n};
        case kNailTextureCategory:
            return {"NailTexture_" + n, "ShadowNailTexture"};
        case kToolCategory: {
            const auto prefix = toolPrefix(kToolSpritePrefix, numbers[1]);
            // The third number is required only here, since the other categories do with two.
            if (!prefix || numbers.size() < 3) return {};
            const std::string picture = std::string(*prefix) + std::to_string(numbers[2]);
            return {picture, "Shadow_" + picture};
        }
        default:
            return {};
    }
}

}  // namespace

std::pair<std::string, std::string> Module_IdConvertResName::M_GetSpriteName(const std::string& id) const {
    const auto numbers = parseId(id);
    return numbers ? spriteNames(*numbers) : std::pair<std::string, std::string>{};
}

std::pair<std::string, std::string> Module_IdConvertResName::M_GetRandomSpriteName(
    const std::string& id) const {
    // For a tool the replaced number is the tool itself, so "4_2_5" can become "4_4_5", with the
    // last number kept. The draw may also return the original number, so a decoy can equal the
    // real picture.
    auto numbers = parseId(id);
    if (!numbers || numbers->size() < 2) return {};
    (*numbers)[1] = _random.range(1, 10);  // 1 to 9 inclusive
    return spriteNames(*numbers);
}

std::string Module_IdConvertResName::M_GetModelName(const std::string& id) const {
    const auto numbers = parseId(id);
    if (!numbers || numbers->size() < 3 || (*numbers)[0] != kToolCategory) return {};
    const auto prefix = toolPrefix(kToolModelPrefix, (*numbers)[1]);
    if (!prefix) return {};
    // "4_2_5" gives "Paint_-5"; the dash belongs to the prefix.
    return std::string(*prefix) + std::to_string((*numbers)[2]);
}

}  // namespace atelier
