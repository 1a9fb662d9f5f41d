/*
 * Compares a raycast through the physics world with a plain loop over the triangles, on the same
 * mesh and with the same rays. Both benchmarks build the cloth and the 64 rays before timing
 * starts, then cast one ray per iteration, going round the list. The figures are therefore per
 * ray, averaged over hits spread across the cloth.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace atelier {
namespace {

// A rippled cloth of 100 x 50 quads (10 000 triangles), 10 x 5 units, facing -z.
std::shared_ptr<Mesh> cloth() {
    auto mesh = std::make_shared<Mesh>("bench_cloth");
    const int columns = 100, rows = 50;
    for (int y = 0; y <= rows; ++y)
        for (int x = 0; x <= columns; ++x) {
            const float u = static_cast<float>(x) / columns, v = static_cast<float>(y) / rows;
            mesh->positions.push_back({u * 10 - 5, v * 5 - 2.5f, 0.1f * std::sin(u * 20) * std::cos(v * 13)});
            mesh->uvs.push_back({u, v});
        }
    // Each row holds columns + 1 = 101 vertices, so the vertex above i is i + 101. The quad at x =
    // 0, y = 0 gives the triangles (0, 101, 102) and (0, 102, 1), which share its diagonal.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const auto i = static_cast<std::uint32_t>(y * (columns + 1) + x);
            const auto up = i + columns + 1;
            mesh->indices.insert(mesh->indices.end(), {i, up, up + 1, i, up + 1, i + 1});
        }
    return mesh;
}

// Rays from a camera-like point through a grid of points on the cloth.
std::vector<Ray> rays() {
    std::vector<Ray> out;
    for (int i = 0; i < 64; ++i) {
        // Eight columns by eight rows: i = 0 aims at (-3.5, -1.75) and i = 63 at (3.5, 1.75), well
        // inside the cloth's edges at 5 and 2.5, so the rays do not pass beside it.
        const Vector3 target(static_cast<float>(i % 8) - 3.5f, static_cast<float>(i / 8) * 0.5f - 1.75f,
                             0.0f);
        const Vector3 origin(0, 0, -10);
        out.push_back({origin, glm::normalize(target - origin)});
    }
    return out;
}

void BM_RaycastMesh10k(benchmark::State& state) {
    Scene scene;
    PhysicsWorld world(scene);
    scene.createObject("cloth").addComponent<MeshCollider>().sharedMesh = cloth();
    const auto all = rays();
    std::size_t next = 0;
    for (auto _ : state) {
        auto hit = world.raycast(all[next++ % all.size()], 100.0f);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_RaycastMesh10k);

// The naive baseline: every triangle tested in turn (Moller-Trumbore), nearest kept.
void BM_NaiveTriangleLoop10k(benchmark::State& state) {
    const auto mesh = cloth();
    const auto all = rays();
    std::size_t next = 0;
    for (auto _ : state) {
        const Ray& ray = all[next++ % all.size()];
        // Starts at the same 100-unit limit that the world's raycast is given, so both searches
        // cover the same range.
        float best = 100.0f;
        int bestTriangle = -1;
        for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
            const Vector3 a = mesh->positions[mesh->indices[t]];
            const Vector3 e1 = mesh->positions[mesh->indices[t + 1]] - a;
            const Vector3 e2 = mesh->positions[mesh->indices[t + 2]] - a;
            const Vector3 p = glm::cross(ray.direction, e2);
            const float det = glm::dot(e1, p);
            // A determinant near zero means the ray runs parallel to the triangle's plane, and the
            // divisions below would blow up. Taking the absolute value keeps triangles seen from
            // either side.
            if (std::abs(det) < 1e-12f) continue;
            const Vector3 s = ray.origin - a;
            // u and v are the hit's barycentric coordinates; testing u first skips the second
            // cross product for many misses.
            const float u = glm::dot(s, p) / det;
            if (u < 0 || u > 1) continue;
            const Vector3 q = glm::cross(s, e1);
            const float v = glm::dot(ray.direction, q) / det;
            if (v < 0 || u + v > 1) continue;
            const float d = glm::dot(e2, q) / det;
            // A distance of zero or less lies at or behind the ray's origin; of the rest, only a
            // nearer hit replaces the best.
            if (d > 0 && d < best) {
                best = d;
                bestTriangle = static_cast<int>(t / 3);
            }
        }
        benchmark::DoNotOptimize(bestTriangle);
    }
}
BENCHMARK(BM_NaiveTriangleLoop10k);

}  // namespace
}  // namespace atelier
