#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/vector_math.h"

namespace atelier {

struct TriangleSample {
    Vector3 barycentric{1.0f, 0.0f, 0.0f};  // weights of the triangle's three corners
    Vector2 uv{0.0f};
};

// Where a point on (or near) a mesh's triangle lies in it, and the texture coordinates there. A mesh
// without texture coordinates gives (0, 0); a degenerate triangle gives its first corner.
TriangleSample sampleTriangle(const std::vector<Vector3>& positions, const std::vector<Vector2>& uvs,
                              const std::vector<std::uint32_t>& indices, int triangle, Vector3 point);

}  // namespace atelier
