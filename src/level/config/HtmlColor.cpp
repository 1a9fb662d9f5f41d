/*
 * Turns a "#" text into a Color: the length picks one or two digits a channel, each digit is
 * decoded, and any other shape gives no colour.
 */
#include "level/config/HtmlColor.h"

#include <array>
#include <cstdint>

namespace atelier {
namespace {

// Returns -1 for a character that is no hex digit, which the caller turns into no colour.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    const std::string_view digits = text.substr(1);
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const bool shortForm = n <= 4;
    // Starting at 255 leaves alpha opaque when the text has three channels.
    std::array<int, 4> channels = {255, 255, 255, 255};
    const std::size_t count = shortForm ? n : n / 2;
    for (std::size_t i = 0; i < count; ++i) {
        if (shortForm) {
            const int d = hexDigit(digits[i]);
            if (d < 0) return std::nullopt;
            // Times 17 repeats the digit: "f" is 15 * 17 = 255 and "8" is 136, the same as "88".
            channels[i] = d * 17;
        } else {
            const int hi = hexDigit(digits[2 * i]);
            const int lo = hexDigit(digits[2 * i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            channels[i] = hi * 16 + lo;
        }
    }
    return Color::fromBytes(static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                            static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3]));
}

}  // namespace atelier
