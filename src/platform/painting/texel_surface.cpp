/*
 * Works out which texels a mesh's UV triangles cover and where each lies on the mesh in its bind
 * pose. The constructor lets triangles bid for the texels in and near them, keeps the nearest bid
 * per texel, and turns the winners into the texel list, the mask and the average texel area.
 * reorder later changes the list's order but not the mask, which is indexed by pixel.
 */
#include "platform/painting/texel_surface.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/mesh.h"

namespace atelier {
namespace {

// The point of the 2D triangle abc nearest to p, as barycentric weights.
Vector3 nearestBarycentric(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    auto onSegment = [](Vector2 q, Vector2 s, Vector2 e) {
        const Vector2 d = e - s;
        const float len = glm::dot(d, d);
        return len <= 0.0f ? 0.0f : std::clamp(glm::dot(q - s, d) / len, 0.0f, 1.0f);
    };
    // Only the edges are tried, so p must lie outside the triangle or the triangle must have no
    // area. Each parameter runs from an edge's first point to its second, so tca is the weight of
    // a, not of c.
    const float tab = onSegment(p, a, b), tbc = onSegment(p, b, c), tca = onSegment(p, c, a);
    const Vector2 pab = a + (b - a) * tab, pbc = b + (c - b) * tbc, pca = c + (a - c) * tca;
    const float dab = glm::distance(p, pab), dbc = glm::distance(p, pbc), dca = glm::distance(p, pca);
    if (dab <= dbc && dab <= dca) return {1.0f - tab, tab, 0.0f};
    if (dbc <= dca) return {0.0f, 1.0f - tbc, tbc};
    return {tca, 0.0f, 1.0f - tca};
}

struct Candidate {
    float distance = std::numeric_limits<float>::infinity();  // texels outside the island; 0 inside
    std::uint32_t triangle = 0;
    Vector3 weights{0.0f};
};

}  // namespace

TexelSurface::TexelSurface(const Mesh& mesh, int width, int height, int padding)
    : width_(width), height_(height), mask_(static_cast<std::size_t>(width) * height, 0) {
    std::vector<Candidate> best(mask_.size());
    // Without one UV per vertex no triangle is laid out, and the surface has no texels.
    const std::size_t triangles = mesh.uvs.size() == mesh.positions.size() ? mesh.indices.size() / 3 : 0;
    float area = 0.0f;
    const Vector2 scale(static_cast<float>(width), static_cast<float>(height));
    for (std::size_t t = 0; t < triangles; ++t) {
        const std::uint32_t i0 = mesh.indices[3 * t], i1 = mesh.indices[3 * t + 1],
                            i2 = mesh.indices[3 * t + 2];
        area += 0.5f * glm::length(glm::cross(mesh.positions[i1] - mesh.positions[i0],
                                              mesh.positions[i2] - mesh.positions[i0]));
        // Texel centres sit at whole numbers in this space.
        const Vector2 a = mesh.uvs[i0] * scale - 0.5f, b = mesh.uvs[i1] * scale - 0.5f,
                      c = mesh.uvs[i2] * scale - 0.5f;
        // Twice the signed area in texel space. Dividing by the signed value gives positive
        // weights inside the triangle for either winding.
        const float det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))) - padding);
        const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))) + padding);
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))) - padding);
        const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))) + padding);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Vector2 p(static_cast<float>(x), static_cast<float>(y));
                Vector3 w{0.0f};
                float distance = 0.0f;
                bool inside = false;
                if (std::abs(det) > 1e-12f) {
                    const float w1 = ((p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y)) / det;
                    const float w2 = ((b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y)) / det;
                    w = {1.0f - w1 - w2, w1, w2};
                    // The small tolerance keeps a texel on a shared edge from being rejected by
                    // both triangles through rounding.
                    inside = w.x >= -1e-5f && w.y >= -1e-5f && w.z >= -1e-5f;
                }
                if (!inside) {
                    w = nearestBarycentric(p, a, b, c);
                    distance = glm::distance(p, a * w.x + b * w.y + c * w.z);
                    if (distance > static_cast<float>(padding)) continue;
                }
                Candidate& slot = best[static_cast<std::size_t>(y) * width + x];
                // Strictly less: an inside hit, at 0, beats padding, and at equal distance the
                // earlier triangle keeps the texel, so overlapping UVs still give a texel one
                // point on the mesh.
                if (distance < slot.distance) slot = {distance, static_cast<std::uint32_t>(t), w};
            }
    }
    for (std::size_t i = 0; i < best.size(); ++i) {
        const Candidate& c = best[i];
        if (!std::isfinite(c.distance)) continue;
        const std::uint32_t* tri = &mesh.indices[3 * c.triangle];
        const Vector3 position = mesh.positions[tri[0]] * c.weights.x + mesh.positions[tri[1]] * c.weights.y +
                                 mesh.positions[tri[2]] * c.weights.z;
        const bool covered = c.distance == 0.0f;
        mask_[i] = covered ? 1 : 2;
        covered_ += covered;
        // Index 1030 at width 512 gives x = 6 and y = 2. Both are stored in 16 bits, so a side may
        // not exceed 65536.
        texels_.push_back(
            {static_cast<std::uint32_t>(i), static_cast<std::uint16_t>(i % static_cast<std::size_t>(width)),
             static_cast<std::uint16_t>(i / static_cast<std::size_t>(width)), c.triangle, position, covered});
    }
    // Averaged over covered texels, without the padding; with none covered it is 0 rather than a
    // division by zero.
    texelArea_ = covered_ > 0 ? area / static_cast<float>(covered_) : 0.0f;
}

void TexelSurface::reorder(const std::vector<std::uint32_t>& order) {
    std::vector<SurfaceTexel> sorted;
    sorted.reserve(order.size());
    // Entries are old positions, listed in the new order: {2, 0, 1} puts old texel 2 first. Each
    // position must appear once, or texels are lost or repeated.
    for (std::uint32_t k : order) sorted.push_back(texels_[k]);
    texels_ = std::move(sorted);
}

}  // namespace atelier
