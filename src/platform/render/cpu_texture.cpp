/*
 * Owns a pixel buffer whose size is fixed at construction and copies clipped blocks into it,
 * bumping the version when pixels were written.
 */
#include "platform/render/cpu_texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace atelier {
namespace {

// Atomic, so textures made on different threads still get different ids.
std::atomic<std::uint64_t> nextTextureId{1};

}  // namespace

CpuTexture::CpuTexture(int width, int height)
    : id_(nextTextureId.fetch_add(1)), width_(std::max(width, 1)), height_(std::max(height, 1)) {
    rgba_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
}

CpuTexture::CpuTexture(int width, int height, std::vector<std::uint8_t> rgba) : CpuTexture(width, height) {
    // A buffer of the wrong size is ignored and the texture stays transparent.
    if (rgba.size() == rgba_.size()) rgba_ = std::move(rgba);
}

void CpuTexture::write(int x, int y, int width, int height, const std::uint8_t* rgba) {
    const int x0 = std::max(x, 0);
    const int x1 = std::min(x + width, width_);
    const int y0 = std::max(y, 0);
    const int y1 = std::min(y + height, height_);
    if (x0 >= x1 || y0 >= y1) return;
    for (int row = y0; row < y1; ++row) {
        // Skips what was clipped off: a block 5 wide at x = -2 fills columns 0..2 from its third
        // pixel. Source rows keep the full unclipped width as their stride.
        const std::uint8_t* src =
            rgba + (static_cast<std::size_t>(row - y) * static_cast<std::size_t>(width) + (x0 - x)) * 4;
        std::uint8_t* dst = rgba_.data() + (static_cast<std::size_t>(row) * width_ + x0) * 4;
        std::memcpy(dst, src, static_cast<std::size_t>(x1 - x0) * 4);
    }
    markChanged();
}

}  // namespace atelier
