/*
 * Paints soft spheres into a texture by testing the 3D points of its texels, and keeps the
 * counters in step. BrushStroke::to splits a drag into dabs for paint, which chooses how the
 * counters are told and leaves the pixel work to paintWith. Slots, the positions in the surface's
 * texel list, tie the grid, the texels and the counters together, so that order must not change
 * after construction.
 */
#include "platform/painting/paintable_texture.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "platform/painting/blend_texel_inl.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace atelier {

// Members initialise in declaration order, which matters here: the surface needs the texture's
// size, the spacing comes from the surface, and the grid then re-sorts the surface's texels.
// Spacing is the side of a square with one texel's area, so an area of 0.0001 gives 0.01.
PaintableTexture::PaintableTexture(const Mesh& bindMesh, std::shared_ptr<Texture> texture, int padding)
    : texture_(texture ? std::move(texture) : throw std::invalid_argument("PaintableTexture: no texture")),
      surface_(bindMesh, texture_->width(), texture_->height(), padding),
      spacing_(std::sqrt(surface_.texelArea())),
      grid_(surface_, spacing_),
      start_(texture_->pixels()) {}

// The counter gets the current pixels as well as the reference, so it can be added after painting
// has begun. A second one moves paint to its general path.
std::shared_ptr<ChangeCounter> PaintableTexture::addChangeCounter(
    std::optional<std::vector<std::uint8_t>> reference, int threshold) {
    auto counter = std::make_shared<ChangeCounter>(surface_.texels(), texture_->pixels(),
                                                   reference ? *reference : start_, threshold);
    changeCounters_.push_back(counter);
    return counter;
}

std::shared_ptr<ChannelCounter> PaintableTexture::addChannelCounter(int channel) {
    auto counter = std::make_shared<ChannelCounter>(surface_.texels(), texture_->pixels(), channel);
    otherCounters_.push_back(counter);
    return counter;
}

template <class OnWrite>
std::size_t PaintableTexture::paintWith(const Dab& dab, const PaintBlend& blend, OnWrite&& onWrite) {
    const int w = texture_->width(), h = texture_->height();
    return withTexelBlend(blend, w, h, [&](auto blendTexel) {
        std::uint8_t* const pixels = texture_->data();
        const SurfaceTexel* const texels = surface_.texels().data();
        const float inner = std::clamp(dab.hardness, 0.0f, 1.0f) * dab.radius;
        // The floor keeps the division below defined at hardness 1, where inner equals the radius.
        const float fall = std::max(dab.radius - inner, 1e-6f);
        int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
        std::size_t written = 0;
        const float r2 = dab.radius * dab.radius;
        const Vector3 centre = dab.centre;
        const float opacity = dab.opacity;
        grid_.forEachCell(centre, dab.radius, [&](std::uint32_t begin, std::uint32_t end) {
            for (std::uint32_t t = begin; t < end; ++t) {
                const SurfaceTexel& texel = texels[t];
                const Vector3 offset = texel.position - centre;
                const float d2 = glm::dot(offset, offset);
                if (d2 > r2) continue;
                const float d = std::sqrt(d2);
                const float s = d <= inner ? 1.0f : 1.0f - std::clamp((d - inner) / fall, 0.0f, 1.0f);
                // Smoothstep: with radius 1 and hardness 0.6, a texel at distance 0.9 has s = 1 -
                // 0.3 / 0.4 = 0.25 and strength 0.0625 * 2.5 = 0.156 times the opacity.
                const float strength = s * s * (3.0f - 2.0f * s) * opacity;
                if (strength <= 0.0f) continue;
                const int x = texel.x, y = texel.y;
                std::uint8_t* rgba = pixels + static_cast<std::size_t>(texel.index) * 4;
                const std::uint8_t before[4] = {rgba[0], rgba[1], rgba[2], rgba[3]};
                blendTexel(rgba, strength, x, y);
                // Padding texels are blended and included in the returned number too, but the
                // counters hear of covered ones only.
                if (texel.covered) onWrite(t, before, rgba);
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
                ++written;
            }
        });
        if (written > 0) texture_->markDirty({x0, y0, x1 - x0 + 1, y1 - y0 + 1});
        return written;
    });
}

std::size_t PaintableTexture::paint(const Dab& dab, const PaintBlend& blend) {
    if (dab.radius <= 0.0f || dab.opacity <= 0.0f) return 0;
    using Bytes = const std::uint8_t*;
    if (otherCounters_.empty() && changeCounters_.size() <= 1) {
        // The usual case, one change counter (or none): its state sits in locals for the whole dab.
        if (changeCounters_.empty()) return paintWith(dab, blend, [](std::uint32_t, Bytes, Bytes) {});
        // The dab notes the runs of neighbouring slots it wrote and the counter follows in one pass after it.
        std::size_t bound = 0;
        // Each texel can open at most one run, so the texels in the touched cells bound the number
        // of runs. The extra entry takes the last store below, which happens even when nothing was
        // written.
        grid_.forEachCell(dab.centre, dab.radius,
                          [&bound](std::uint32_t begin, std::uint32_t end) { bound += end - begin; });
        if (written_.size() < bound + 1) written_.resize(bound + 1);
        ChangeCounter::WrittenRun* cursor = written_.data();
        // The open run, slots begin..end-1 (empty at the start): a texel that does not follow it closes it.
        std::uint32_t begin = 0, end = 0;
        const std::size_t count = paintWith(dab, blend, [&](std::uint32_t t, Bytes, Bytes) {
            // Slots arrive in rising order. Writing 5, 6 and 9 first stores an empty run without
            // moving the cursor, then {5, 7} when 9 arrives, and {9, 10} after the dab.
            if (t != end) {
                *cursor = {begin, end};
                cursor += begin != end;
                begin = t;
            }
            end = t + 1;
        });
        *cursor = {begin, end};
        cursor += begin != end;
        changeCounters_.front()->updateRuns(
            written_.data(), static_cast<std::size_t>(cursor - written_.data()), texture_->data());
        return count;
    }
    std::vector<ChangeCounter::Batch> batches;
    batches.reserve(changeCounters_.size());
    for (const auto& counter : changeCounters_) batches.push_back(counter->batch());
    const std::size_t written = paintWith(dab, blend, [&](std::uint32_t t, Bytes before, Bytes after) {
        for (ChangeCounter::Batch& batch : batches) batch.update(t, after);
        for (const auto& counter : otherCounters_) counter->onWrite(t, before, after);
    });
    for (std::size_t b = 0; b < batches.size(); ++b) changeCounters_[b]->commit(batches[b]);
    return written;
}

int BrushStroke::to(PaintableTexture& paintable, const Dab& dab, const PaintBlend& blend) {
    if (on_ != &paintable) last_.reset();
    on_ = &paintable;
    int dabs = 0;
    if (last_) {
        const Vector3 from = *last_;
        const float length = glm::distance(from, dab.centre);
        const float step = std::max(dab.radius * kSpacing, 1e-6f);
        // With radius 0.1 the step is 0.03, so a move of 0.1 gives 3 dabs, at 0.03, 0.06 and 0.09,
        // before the one at the end point. A move shorter than a step gives none, which also
        // avoids dividing by a zero length.
        const int n = std::min(kMaxDabsPerSegment, static_cast<int>(length / step));
        for (int i = 1; i <= n; ++i) {
            Dab between = dab;
            between.centre = from + (dab.centre - from) * (static_cast<float>(i) * step / length);
            paintable.paint(between, blend);
            ++dabs;
        }
    }
    paintable.paint(dab, blend);
    last_ = dab.centre;
    return dabs + 1;
}

}  // namespace atelier
