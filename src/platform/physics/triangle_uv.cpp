/*
 * Turns a triangle number and a point into corner weights, then blends the corners' texture
 * coordinates with them. Bad indices return the default sample: full weight on the first corner,
 * coordinates (0, 0).
 */
#include "platform/physics/triangle_uv.h"

namespace atelier {

TriangleSample sampleTriangle(const std::vector<Vector3>& positions, const std::vector<Vector2>& uvs,
                              const std::vector<std::uint32_t>& indices, int triangle, Vector3 point) {
    TriangleSample sample;
    const std::size_t base = static_cast<std::size_t>(triangle) * 3;
    // The sign test is needed: for -1, base wraps so that base + 3 is 0 and would pass the size
    // check.
    if (triangle < 0 || base + 3 > indices.size()) return sample;
    const std::uint32_t i0 = indices[base], i1 = indices[base + 1], i2 = indices[base + 2];
    if (i0 >= positions.size() || i1 >= positions.size() || i2 >= positions.size()) return sample;

    // Barycentric weights by the projection onto the triangle's plane (Ericson, Real-Time Collision
    // Detection).
    const Vector3 a = positions[i0], b = positions[i1], c = positions[i2];
    const Vector3 v0 = b - a, v1 = c - a, v2 = point - a;
    const float d00 = glm::dot(v0, v0), d01 = glm::dot(v0, v1), d11 = glm::dot(v1, v1);
    const float d20 = glm::dot(v2, v0), d21 = glm::dot(v2, v1);
    const float denominator = d00 * d11 - d01 * d01;
    if (denominator > 1e-20f) {
        // For corners (0,0,0), (2,0,0), (0,2,0) and point (1,0.5,0), v = 8/16 and w = 4/16,
        // leaving 0.25 for the first corner. Points outside give negative weights.
        const float v = (d11 * d20 - d01 * d21) / denominator;
        const float w = (d00 * d21 - d01 * d20) / denominator;
        sample.barycentric = Vector3(1.0f - v - w, v, w);
    }
    if (i0 < uvs.size() && i1 < uvs.size() && i2 < uvs.size())
        sample.uv =
            uvs[i0] * sample.barycentric.x + uvs[i1] * sample.barycentric.y + uvs[i2] * sample.barycentric.z;
    return sample;
}

}  // namespace atelier
