/*
 * Walks the cells that a sphere's bounding box overlaps; forEachNear then keeps the texels within
 * the radius, while direct users of forEachCell must test the distance themselves.
 */
#pragma once
#include <algorithm>
#include <cmath>

#include "platform/painting/texel_surface.h"

namespace atelier {

template <typename Visit>
void TexelGrid::forEachCell(Vector3 centre, float radius, Visit&& visit) const {
    const Vector3 lo = (centre - Vector3(radius) - origin_) / cell_;
    const Vector3 hi = (centre + Vector3(radius) - origin_) / cell_;
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y)));
    const int z0 = std::max(0, static_cast<int>(std::floor(lo.z)));
    // Floor, not a plain cast, matters below zero: a box ending at -0.5 gives x1 = -1 and no
    // cells, while a cast would give 0 and visit the first one.
    const int x1 = std::min(dims_.x - 1, static_cast<int>(std::floor(hi.x)));
    const int y1 = std::min(dims_.y - 1, static_cast<int>(std::floor(hi.y)));
    const int z1 = std::min(dims_.z - 1, static_cast<int>(std::floor(hi.z)));
    // x runs fastest, as in cellOf, so ranges come in rising slot order and the runs noted by
    // PaintableTexture::paint can continue across cells.
    for (int z = z0; z <= z1; ++z)
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const std::size_t cell = cellOf(x, y, z);
                if (start_[cell] < start_[cell + 1]) visit(start_[cell], start_[cell + 1]);
            }
}

template <typename Visit>
void TexelGrid::forEachNear(Vector3 centre, float radius, Visit&& visit) const {
    const float r2 = radius * radius;
    const SurfaceTexel* const texels = texels_.data();
    forEachCell(centre, radius, [&](std::uint32_t begin, std::uint32_t end) {
        for (std::uint32_t t = begin; t < end; ++t) {
            const Vector3 d = texels[t].position - centre;
            const float d2 = glm::dot(d, d);
            if (d2 <= r2) visit(t, d2);
        }
    });
}

}  // namespace atelier
