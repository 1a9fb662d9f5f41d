/*
 * Sorts a surface's texels by grid cell with a counting sort, so a cell is just a range of slots.
 * The constructor sizes the cells, counts the texels in each, sums the counts into range starts
 * and then reorders the surface's own list. It keeps a reference to that list, so the surface must
 * outlive the grid.
 */
#include "platform/painting/texel_grid.h"

#include <limits>

namespace atelier {
namespace {
constexpr double kMaxCells = 2.0e6;  // the grid's memory stays bounded on large textures
}

TexelGrid::TexelGrid(TexelSurface& surface, float spacing) : texels_(surface.texels()) {
    const std::vector<SurfaceTexel>& texels = surface.texels();
    Vector3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const SurfaceTexel& t : texels) {
        lo = glm::min(lo, t.position);
        hi = glm::max(hi, t.position);
    }
    if (texels.empty()) lo = hi = Vector3(0.0f);
    const Vector3 extent = glm::max(hi - lo, Vector3(1e-6f));
    // About a dozen texels to a cell edge (a cell holds a patch of the surface), unless that would make the
    // grid too large.
    const double volume = static_cast<double>(extent.x) * extent.y * extent.z;
    // The last term limits an axis to about 1024 cells, which matters for flat meshes, whose
    // volume is close to zero.
    cell_ = std::max({12.0f * std::max(spacing, 1e-6f), static_cast<float>(std::cbrt(volume / kMaxCells)),
                      std::max({extent.x, extent.y, extent.z}) / 1024.0f});
    origin_ = lo;
    dims_ = glm::max(glm::ivec3(glm::floor(extent / cell_)) + 1, glm::ivec3(1));
    const std::size_t cells = static_cast<std::size_t>(dims_.x) * dims_.y * dims_.z;
    start_.assign(cells + 1, 0);
    std::vector<std::uint32_t> cellOfTexel(texels.size());
    for (std::size_t i = 0; i < texels.size(); ++i) {
        const glm::ivec3 c =
            glm::clamp(glm::ivec3((texels[i].position - origin_) / cell_), glm::ivec3(0), dims_ - 1);
        cellOfTexel[i] = static_cast<std::uint32_t>(cellOf(c.x, c.y, c.z));
        // Counts go one entry ahead so the sum below gives starts: counts 2, 0, 3 become 0, 2, 2,
        // 5, where cell 1 is the empty range 2 to 2.
        ++start_[cellOfTexel[i] + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) start_[c + 1] += start_[c];
    std::vector<std::uint32_t> order(texels.size());
    std::vector<std::uint32_t> fill(start_.begin(), start_.end() - 1);
    for (std::size_t i = 0; i < texels.size(); ++i)
        order[fill[cellOfTexel[i]]++] = static_cast<std::uint32_t>(i);
    surface.reorder(order);
}

void TexelGrid::query(Vector3 centre, float radius, const std::function<void(std::uint32_t)>& visit) const {
    forEachNear(centre, radius, [&](std::uint32_t t, float) { visit(t); });
}

}  // namespace atelier
