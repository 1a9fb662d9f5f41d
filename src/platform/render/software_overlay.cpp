#include "platform/render/software_overlay.h"

#include <algorithm>
#include <cmath>

#include "platform/render/reference_canvas.h"

namespace atelier {
namespace {

float channel(float value) {
    if (!(value > 0.0f)) return 0.0f;  // also catches NaN
    return std::min(value, 1.0f);
}

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::lround(channel(value) * 255.0f));
}

// First pixel whose centre is at or past the edge, clamped to [0, limit].
int firstCovered(float edge, int limit) {
    if (!std::isfinite(edge)) return edge > 0 ? limit : 0;
    const float first = std::ceil(edge - 0.5f);
    return static_cast<int>(std::clamp(first, 0.0f, static_cast<float>(limit)));
}

}  // namespace

PixelImage rasterizeOverlay(glm::ivec2 size, Color background, const DrawList& overlay) {
    PixelImage image;
    if (size.x <= 0 || size.y <= 0) return image;
    image.width = size.x;
    image.height = size.y;
    image.rgba.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);

    const std::uint8_t bg[4] = {toByte(background.r), toByte(background.g), toByte(background.b), 255};
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) std::copy(bg, bg + 4, image.rgba.begin() + i);

    const float unit = canvasUnitPixels(size.x);
    for (const DrawRect& rect : overlay.rects) {
        const float alpha = channel(rect.color.a);
        if (alpha <= 0.0f || !(rect.width > 0.0f) || !(rect.height > 0.0f)) continue;
        const int x0 = firstCovered(rect.x * unit, size.x);
        const int x1 = firstCovered((rect.x + rect.width) * unit, size.x);
        const int y0 = firstCovered(rect.y * unit, size.y);  // rows counted from the bottom
        const int y1 = firstCovered((rect.y + rect.height) * unit, size.y);
        const float src[3] = {channel(rect.color.r), channel(rect.color.g), channel(rect.color.b)};
        // Blend in floats and round after every rectangle, as an 8-bit framebuffer does per draw.
        for (int y = y0; y < y1; ++y) {
            std::uint8_t* row = image.rgba.data() + static_cast<std::size_t>(size.y - 1 - y) * size.x * 4;
            for (int x = x0; x < x1; ++x) {
                std::uint8_t* px = row + static_cast<std::size_t>(x) * 4;
                for (int c = 0; c < 3; ++c) {
                    const float dst = static_cast<float>(px[c]) / 255.0f;
                    px[c] = toByte(src[c] * alpha + dst * (1.0f - alpha));
                }
            }
        }
    }
    return image;
}

}  // namespace atelier
