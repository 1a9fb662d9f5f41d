#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace atelier {

// A linear RGBA colour, each channel nominally in [0, 1]. Defaults to opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    static constexpr Color fromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                     std::uint8_t alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    // Channel-wise blend with t clamped to [0, 1].
    static constexpr Color lerp(Color from, Color to, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// A colour channel as a byte: clamped to [0, 1] (NaN reads as 0) and rounded.
inline std::uint8_t channelToByte(float value) {
    if (!(value > 0.0f)) return 0;
    return static_cast<std::uint8_t>(std::lround(std::min(value, 1.0f) * 255.0f));
}

constexpr Color lerp(Color from, Color to, float t) {
    return Color::lerp(from, to, t);
}

}  // namespace atelier
