#include "platform/painting/blend_mode.h"

#include <algorithm>
#include <cmath>

#include "platform/render/texture.h"

namespace atelier {
namespace {

std::uint8_t toward(std::uint8_t from, float to, float amount) {
    const int goal = static_cast<int>(std::clamp(to, 0.0f, 255.0f) + 0.5f);
    const int weight = static_cast<int>(std::clamp(amount, 0.0f, 1.0f) * 256.0f + 0.5f);
    return static_cast<std::uint8_t>(from + (((goal - from) * weight + (goal >= from ? 128 : -128)) / 256));
}

}  // namespace

PaintBlend PaintBlend::patternOf(std::shared_ptr<const Texture> pattern, Color tint, glm::vec4 mask) {
    PaintBlend blend;
    blend.mode = BlendMode::ReplacePattern;
    blend.colour = tint;
    blend.pattern = std::move(pattern);
    blend.channelMask = mask;
    return blend;
}

void blendTexel(const PaintBlend& blend, std::uint8_t* rgba, float strength, int x, int y, int width,
                int height) {
    switch (blend.mode) {
        case BlendMode::Colour: {
            const float c[4] = {blend.colour.r, blend.colour.g, blend.colour.b, blend.colour.a};
            for (int k = 0; k < 3; ++k) rgba[k] = toward(rgba[k], c[k] * 255.0f, strength * c[3]);
            return;
        }
        case BlendMode::ReplacePattern: {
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
            return;
        }
        case BlendMode::AlphaErase:
            rgba[3] = toward(rgba[3], 0.0f, strength);
            return;
        case BlendMode::NormalSmooth: {
            std::uint8_t flat[4] = {128, 128, 255, 255};
            const std::uint8_t* goal = flat;
            if (blend.target && blend.target->width() == width && blend.target->height() == height)
                goal = blend.target->data() + (static_cast<std::size_t>(y) * width + x) * 4;
            for (int k = 0; k < 3; ++k) rgba[k] = toward(rgba[k], goal[k], strength);
            return;
        }
    }
}

}  // namespace atelier
