#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/vector_math.h"

namespace atelier {

class TexelSurface;
struct SurfaceTexel;

// A uniform grid over the bind-pose points of a surface's texels, so a brush finds the texels inside its
// sphere by looking at the few cells the sphere touches: a dab costs its area, not the texture's size.
class TexelGrid {
  public:
    // `spacing`: the typical distance between neighbouring texels on the surface. Sorts the surface's
    // texels by cell, so a cell's texels lie side by side.
    TexelGrid(TexelSurface& surface, float spacing);

    // Calls `visit` with the position in `texels` of every texel within `radius` of `centre`.
    void query(Vector3 centre, float radius, const std::function<void(std::uint32_t)>& visit) const;
    template <typename Visit>
    void forEachNear(Vector3 centre, float radius, Visit&& visit) const;
    // Calls `visit(begin, end)` with the range of texels of every non-empty cell the sphere's box touches
    // (what a loop that wants the texels side by side, without a call for each, walks itself).
    template <typename Visit>
    void forEachCell(Vector3 centre, float radius, Visit&& visit) const;

    float cellSize() const { return cell_; }

  private:
    std::size_t cellOf(int x, int y, int z) const {
        return (static_cast<std::size_t>(z) * dims_.y + static_cast<std::size_t>(y)) * dims_.x +
               static_cast<std::size_t>(x);
    }

    const std::vector<SurfaceTexel>& texels_;
    Vector3 origin_{0.0f};
    float cell_ = 1.0f;
    glm::ivec3 dims_{1, 1, 1};
    std::vector<std::uint32_t> start_;  // per cell, its first texel (one extra at the end)
};

}  // namespace atelier

#include "platform/painting/texel_grid_inl.h"
