#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/vector_math.h"

namespace atelier {

class Mesh;

// One texel a mesh's triangles reach in its texture layout: where it lies on the mesh in the bind pose.
// Padding texels lie just outside an island; they take the surface point nearest to them, so a brush that
// paints the island's edge paints them too and no seam shows when the texture is filtered.
struct SurfaceTexel {
    std::uint32_t index = 0;  // y * width + x
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    std::uint32_t triangle = 0;
    Vector3 position{0.0f};  // bind-pose point, in the mesh's own space
    bool covered = false;    // inside a triangle (counted), not padding
};

// Every texel of a width x height texture that the mesh's first texture-coordinate set maps a triangle onto,
// with `padding` texels around each island. Built once per mesh and texture size. A texel two triangles
// share belongs to the first.
class TexelSurface {
  public:
    TexelSurface(const Mesh& mesh, int width, int height, int padding = 3);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<SurfaceTexel>& texels() const { return texels_; }
    // One byte per texel of the texture: 1 covered, 2 padding, 0 untouched.
    const std::vector<std::uint8_t>& mask() const { return mask_; }
    std::size_t coveredCount() const { return covered_; }
    // The mesh's surface area over its covered texels: the side of one texel on the garment, squared.
    float texelArea() const { return texelArea_; }
    // Puts the texels in a new order (`order[k]` is the old place of the k-th): the grid keeps each cell's
    // texels side by side in memory.
    void reorder(const std::vector<std::uint32_t>& order);

  private:
    int width_;
    int height_;
    std::vector<SurfaceTexel> texels_;
    std::vector<std::uint8_t> mask_;
    std::size_t covered_ = 0;
    float texelArea_ = 0.0f;
};

}  // namespace atelier
