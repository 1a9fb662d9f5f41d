/*
 * Derives the colours that pictures are drawn with and reads the number at the end of a picture's
 * name. One base colour becomes a three-tone Swatch through swatchOf, which serves both the named
 * swatches and the numbered palette, so changing its factors shifts all of them together.
 * numberAfter gives callers a checked number, which they can use to choose a picture or a colour.
 */
#pragma once
#include <charconv>
#include <optional>
#include <string_view>

#include "platform/math/color.h"

namespace atelier::content {

// The soft colours the game's pictures share, each with a deeper tone for outlines.
struct Swatch {
    Color fill;
    Color deep;
    Color light;
};

// Scales the channels but not alpha, without clamping: k below 1 darkens.
inline Color shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
inline Color tintTowardsWhite(Color c, float k) {
    return Color::lerp(c, Color::white(), k);
}
inline Swatch swatchOf(Color fill) {
    // The order must match Swatch's fields. A red of 255 gives a deep red of about 173.
    return {fill, shade(fill, 0.68f), tintTowardsWhite(fill, 0.55f)};
}

// A colour per number (paint colours, garments, variants), cycling through twelve friendly hues.
inline Swatch paletteSwatch(int n) {
    static constexpr Color kColors[12] = {
        Color::fromBytes(255, 128, 166), Color::fromBytes(120, 190, 255), Color::fromBytes(255, 205, 90),
        Color::fromBytes(130, 214, 160), Color::fromBytes(190, 150, 245), Color::fromBytes(255, 160, 110),
        Color::fromBytes(100, 210, 220), Color::fromBytes(240, 110, 110), Color::fromBytes(170, 220, 110),
        Color::fromBytes(250, 170, 220), Color::fromBytes(120, 140, 230), Color::fromBytes(230, 190, 150),
    };
    // C++ remainders keep the sign, so 12 is added first: -1 becomes 11, and 12 becomes 0.
    const int i = ((n % 12) + 12) % 12;
    return swatchOf(kColors[i]);
}

inline const Swatch kPink = swatchOf(Color::fromBytes(255, 140, 180));
inline const Swatch kMint = swatchOf(Color::fromBytes(110, 210, 160));
inline const Swatch kSun = swatchOf(Color::fromBytes(255, 205, 80));
inline const Swatch kSky = swatchOf(Color::fromBytes(110, 175, 250));
inline const Swatch kLilac = swatchOf(Color::fromBytes(185, 155, 240));
inline const Swatch kStone = swatchOf(Color::fromBytes(196, 198, 212));
inline const Color kCream = Color::fromBytes(255, 249, 240);
inline const Color kInk = Color::fromBytes(110, 70, 95);
inline const Color kShadowTone = Color::fromBytes(70, 60, 90);

// The whole number that follows `prefix` in `name` (and nothing after it), if any.
inline std::optional<int> numberAfter(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing stops at the first non-digit, so "12a" fails the end check; from_chars accepts a
    // minus sign, hence the test below zero.
    if (error != std::errc() || end != digits.data() + digits.size() || value < 0 || value > 9999)
        return std::nullopt;
    return value;
}

}  // namespace atelier::content
