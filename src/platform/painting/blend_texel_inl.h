#pragma once
// The per-texel blend, inline so that a dab's loop keeps its state in registers across it.
#include <algorithm>
#include <cmath>

#include "platform/painting/blend_mode.h"
#include "platform/render/texture.h"

namespace atelier {
namespace blend_detail {

inline std::uint8_t toward(std::uint8_t from, float to, float amount) {
    const int goal = static_cast<int>(std::clamp(to, 0.0f, 255.0f) + 0.5f);
    const int weight = static_cast<int>(std::clamp(amount, 0.0f, 1.0f) * 256.0f + 0.5f);
    return static_cast<std::uint8_t>(from + (((goal - from) * weight + (goal >= from ? 128 : -128)) / 256));
}

}  // namespace blend_detail

// Calls `visit` with the blend of one texel for `blend`'s mode: a callable (rgba, strength, x, y) that blends
// the four bytes at `rgba`, texel (x, y) of a width x height texture, by `strength` (0..1). The mode is
// chosen once, so a dab's loop runs without a switch or a call per texel.
template <class Visit>
decltype(auto) withTexelBlend(const PaintBlend& blend, int width, int height, Visit&& visit) {
    using blend_detail::toward;
    switch (blend.mode) {
        case BlendMode::ReplacePattern:
            return visit([&blend, width, height](std::uint8_t* rgba, float strength, int x, int y) {
                Color p = blend.colour;
                if (blend.pattern) {
                    const Vector2 uv(
                        (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * blend.patternTiling.x,
                        (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * blend.patternTiling.y);
                    const Color s = blend.pattern->sample(uv);
                    p = Color(s.r * p.r, s.g * p.g, s.b * p.b, s.a * p.a);
                }
                const float c[4] = {p.r, p.g, p.b, p.a};
                for (int k = 0; k < 4; ++k)
                    if (blend.channelMask[k] > 0.0f)
                        rgba[k] = toward(rgba[k], c[k] * 255.0f, strength * blend.channelMask[k]);
            });
        case BlendMode::AlphaErase:
            return visit([](std::uint8_t* rgba, float strength, int, int) {
                rgba[3] = toward(rgba[3], 0.0f, strength);
            });
        case BlendMode::NormalSmooth: {
            const bool fits =
                blend.target && blend.target->width() == width && blend.target->height() == height;
            const std::uint8_t* target = fits ? blend.target->data() : nullptr;
            return visit([target, width](std::uint8_t* rgba, float strength, int x, int y) {
                static constexpr std::uint8_t kFlat[4] = {128, 128, 255, 255};
                const std::uint8_t* goal =
                    target ? target + (static_cast<std::size_t>(y) * width + x) * 4 : kFlat;
                for (int k = 0; k < 3; ++k) rgba[k] = toward(rgba[k], goal[k], strength);
            });
        }
        case BlendMode::Colour:
        default: {
            const float c[3] = {blend.colour.r * 255.0f, blend.colour.g * 255.0f, blend.colour.b * 255.0f};
            const float alpha = blend.colour.a;
            return visit(
                [c0 = c[0], c1 = c[1], c2 = c[2], alpha](std::uint8_t* rgba, float strength, int, int) {
                    rgba[0] = toward(rgba[0], c0, strength * alpha);
                    rgba[1] = toward(rgba[1], c1, strength * alpha);
                    rgba[2] = toward(rgba[2], c2, strength * alpha);
                });
        }
    }
}

}  // namespace atelier
