/*
 * Builds primitive meshes by sampling surfaces at regular steps. A shape hands grid() a lambda
 * that turns (u, v) into a position and a normal, cap() adds flat circles, and finish() then
 * settles the winding and raises the mesh's version. Both helpers append after the vertices
 * already present, so one mesh can be put together from several pieces, as box() does from six
 * faces. Normals must be in place before finish() runs, since they decide which side is the front.
 * The two paint functions work on an existing mesh and replace its vertex colours.
 */
#include "platform/render/mesh_builders.h"

#include "platform/math/vector_math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace atelier::meshes {
namespace {

// Adds a grid of (columns + 1) x (rows + 1) vertices from `at(u, v)` and the triangles between them,
// wound clockwise as seen from the side the normals face.
template <class PointAt>
void grid(Mesh& mesh, int columns, int rows, PointAt at) {
    // Indices count from the vertices already in the mesh, so a second piece doesn't refer back to
    // the first one's vertices.
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c) {
            // Both counts must be at least 1, since they are divisors here; the shapes pass
            // clamped or fixed values. On a closed surface the last column repeats the first one's
            // positions, which lets the texture run up to u = 1 instead of jumping back to 0.
            const float u = static_cast<float>(c) / static_cast<float>(columns);
            const float v = static_cast<float>(r) / static_cast<float>(rows);
            Vector3 position, normal;
            at(u, v, position, normal);
            mesh.positions.push_back(position);
            mesh.normals.push_back(normal);
            mesh.uvs.push_back({u, v});
        }
    }
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Vertices lie row by row, so the one above is a stride further on. With base 0 and 2
            // columns the stride is 3, and the cell at r = 1, c = 0 uses 3, 4, 6 and 7.
            const std::uint32_t i0 =
                base + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
            const std::uint32_t i1 = i0 + 1;
            const std::uint32_t i2 = i0 + stride;
            const std::uint32_t i3 = i2 + 1;
            // Seen from the front with u to the right and v up: i0 bottom-left, i2 top-left, i3 top-right.
            mesh.indices.insert(mesh.indices.end(), {i0, i2, i3, i0, i3, i1});
        }
    }
}

// Makes sure each triangle faces the way its vertex normals point (flips the ones that don't).
void orientToNormals(Mesh& mesh) {
    // Needs one normal per vertex. Swapping two corners reverses the winding without moving a
    // vertex. A triangle with no area, as where a row of a sphere shrinks to the pole, has a zero
    // face vector and is left alone.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.positions[mesh.indices[i]];
        const Vector3 b = mesh.positions[mesh.indices[i + 1]];
        const Vector3 c = mesh.positions[mesh.indices[i + 2]];
        const Vector3 face = glm::cross(b - a, c - a);
        const Vector3 n = mesh.normals[mesh.indices[i]] + mesh.normals[mesh.indices[i + 1]] +
                          mesh.normals[mesh.indices[i + 2]];
        if (glm::dot(face, n) < 0.0f) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
}

std::shared_ptr<Mesh> finish(std::shared_ptr<Mesh> mesh) {
    orientToNormals(*mesh);
    mesh->markChanged();
    return mesh;
}

// Both directions emit the same corner order, which faces down. For an upward cap the face vector
// opposes the normals, so orientToNormals() swaps its triangles; a cap that skips finish() would
// face the wrong way when `up` is true.
void cap(Mesh& mesh, float y, float radius, int segments, bool up) {
    const auto center = static_cast<std::uint32_t>(mesh.positions.size());
    const Vector3 normal(0, up ? 1.0f : -1.0f, 0);
    mesh.positions.push_back({0, y, 0});
    mesh.normals.push_back(normal);
    mesh.uvs.push_back({0.5f, 0.5f});
    // One rim vertex more than there are segments: the last repeats the first position, so a + 1
    // below stays on the rim. With 3 segments and center 0 the rim is 1 to 4 and the triangles are
    // (0,1,2), (0,2,3) and (0,3,4).
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        mesh.positions.push_back({std::sin(a) * radius, y, -std::cos(a) * radius});
        mesh.normals.push_back(normal);
        mesh.uvs.push_back({0.5f + 0.5f * std::sin(a), 0.5f - 0.5f * std::cos(a)});
    }
    for (int i = 0; i < segments; ++i) {
        const auto a = center + 1 + static_cast<std::uint32_t>(i);
        mesh.indices.insert(mesh.indices.end(), {center, a, a + 1});
    }
}

// The six faces of a cube around the origin: the outward normal and the directions of the face's u and v.
struct CubeFace {
    Vector3 normal, right, up;
};
// In each row cross(up, right) equals the normal, which matches the corner order grid() emits.
// Keep that relation when changing a row, or the texture appears mirrored on that face.
constexpr CubeFace kCubeFaces[6] = {
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
};

}  // namespace

std::shared_ptr<Mesh> box(Vector3 size) {
    auto mesh = std::make_shared<Mesh>("Box");
    const Vector3 h = size * 0.5f;
    for (const CubeFace& f : kCubeFaces) {
        grid(*mesh, 1, 1, [&](float u, float v, Vector3& p, Vector3& n) {
            // Maps u and v from 0..1 to -1..1 and scales by the half size. For size (2, 4, 6) the
            // first face starts at (-1, -1, -1) * (1, 2, 3) = (-1, -2, -3). Faces share no
            // vertices, so the edges stay sharp.
            p = (f.normal + f.right * (u * 2 - 1) + f.up * (v * 2 - 1)) * h;
            n = f.normal;
        });
    }
    return finish(mesh);
}

std::shared_ptr<Mesh> roundedBox(Vector3 size, float radius, int segments) {
    segments = std::max(segments, 1);
    const Vector3 h = size * 0.5f;
    // A radius above half the smallest side would turn the inner box inside out.
    radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    const Vector3 inner = h - Vector3(radius);
    // A sphere of the radius, pulled apart into the inner box: every point keeps its sphere normal.
    auto mesh = std::make_shared<Mesh>("RoundedBox");
    const int cells = segments * 2 + 1;
    for (const CubeFace& f : kCubeFaces) {
        grid(*mesh, cells, cells, [&](float u, float v, Vector3& p, Vector3& n) {
            const Vector3 onCube = f.normal + f.right * (u * 2 - 1) + f.up * (v * 2 - 1);
            const Vector3 square = onCube * h;
            // The nearest point of the inner box; the surface lies one radius away from it. With
            // size 2 on each axis and radius 0.5, the corner (1, 1, 1) has its core at 0.5 on each
            // axis and moves in to about 0.79. Neighbouring faces get the same point and normal
            // along a shared edge, so no crack or crease shows.
            const Vector3 core = glm::clamp(square, -inner, inner);
            Vector3 dir = square - core;
            const float len = glm::length(dir);
            // With radius 0 the core is the point itself and there is no direction to normalise;
            // the face normal then gives a plain box.
            dir = len > 1e-6f ? dir / len : f.normal;
            n = dir;
            p = core + dir * radius;
        });
    }
    return finish(mesh);
}

std::shared_ptr<Mesh> ellipsoid(Vector3 radii, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    auto mesh = std::make_shared<Mesh>("Sphere");
    grid(*mesh, segments, rings, [&](float u, float v, Vector3& p, Vector3& n) {
        const float theta = u * 2.0f * kPi;
        const float phi = v * kPi;  // 0 at the bottom
        const Vector3 unit(std::sin(theta) * std::sin(phi), -std::cos(phi), -std::cos(theta) * std::sin(phi));
        p = unit * radii;
        // Dividing by the radii keeps the normal perpendicular to a stretched surface; the unit
        // direction alone would be right only for a sphere.
        n = glm::normalize(unit / radii);
    });
    return finish(mesh);
}

std::shared_ptr<Mesh> sphere(float radius, int segments, int rings) {
    return ellipsoid(Vector3(radius), segments, rings);
}

std::shared_ptr<Mesh> cone(float bottomRadius, float topRadius, float height, int segments) {
    segments = std::max(segments, 3);
    auto mesh = std::make_shared<Mesh>("Cylinder");
    const float half = height * 0.5f;
    // The rise of the normal is the change in radius over the height. For radii 1 and 0 and height
    // 2 it is 0.5, and the side direction (-1 outward, 2 up) gives -1 + 0.5 * 2 = 0, so they are
    // perpendicular.
    const float slope = (bottomRadius - topRadius) / std::max(height, 1e-6f);
    grid(*mesh, segments, 1, [&](float u, float v, Vector3& p, Vector3& n) {
        const float a = u * 2.0f * kPi;
        const float r = bottomRadius + (topRadius - bottomRadius) * v;
        p = {std::sin(a) * r, -half + height * v, -std::cos(a) * r};
        n = glm::normalize(Vector3(std::sin(a), slope, -std::cos(a)));
    });
    // A radius of 0 ends in a point and needs no cap. Caps bring their own rim vertices, which
    // keeps the edge to the side sharp.
    if (topRadius > 0.0f) cap(*mesh, half, topRadius, segments, true);
    if (bottomRadius > 0.0f) cap(*mesh, -half, bottomRadius, segments, false);
    return finish(mesh);
}

std::shared_ptr<Mesh> cylinder(float radius, float height, int segments) {
    return cone(radius, radius, height, segments);
}

std::shared_ptr<Mesh> capsule(float radius, float height, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    auto mesh = std::make_shared<Mesh>("Capsule");
    // Half the length of the straight part: radius 0.5 and height 2 give 0.5, so the ends reach y
    // = -1 and 1. A height below twice the radius gives 0 and the result is a full sphere, taller
    // than asked.
    const float straight = std::max(0.0f, height - 2.0f * radius) * 0.5f;
    const int rows = rings * 2 + 1;  // bottom half-sphere, the straight part, top half-sphere
    grid(*mesh, segments, rows, [&](float u, float v, Vector3& p, Vector3& n) {
        const float theta = u * 2.0f * kPi;
        // Recovers the whole row number from v, since the halves are chosen by row. With 2 rings,
        // rows 0 to 2 run from the bottom pole to the equator and rows 3 to 5 from the equator to
        // the top; the cells between rows 2 and 3 form the straight wall.
        const int row = static_cast<int>(std::lround(v * static_cast<float>(rows)));
        float phi;
        float offset;
        if (row <= rings) {
            phi = static_cast<float>(row) / static_cast<float>(rings) * kPi * 0.5f;
            offset = -straight;
        } else {
            phi = kPi * 0.5f + static_cast<float>(row - rings - 1) / static_cast<float>(rings) * kPi * 0.5f;
            offset = straight;
        }
        const Vector3 unit(std::sin(theta) * std::sin(phi), -std::cos(phi), -std::cos(theta) * std::sin(phi));
        n = unit;
        p = unit * radius + Vector3(0, offset, 0);
    });
    return finish(mesh);
}

std::shared_ptr<Mesh> plane(float width, float depth, int cellsX, int cellsZ) {
    auto mesh = std::make_shared<Mesh>("Plane");
    grid(*mesh, std::max(cellsX, 1), std::max(cellsZ, 1), [&](float u, float v, Vector3& p, Vector3& n) {
        p = {(u - 0.5f) * width, 0, (v - 0.5f) * depth};
        n = {0, 1, 0};
    });
    return finish(mesh);
}

std::shared_ptr<Mesh> quad(float width, float height) {
    auto mesh = std::make_shared<Mesh>("Quad");
    grid(*mesh, 1, 1, [&](float u, float v, Vector3& p, Vector3& n) {
        p = {(u - 0.5f) * width, (v - 0.5f) * height, 0};
        n = {0, 0, -1};
    });
    return finish(mesh);
}

std::shared_ptr<Mesh> disc(float radius, int segments) {
    auto mesh = std::make_shared<Mesh>("Disc");
    cap(*mesh, 0.0f, radius, std::max(segments, 3), true);
    return finish(mesh);
}

std::shared_ptr<Mesh> torus(float majorRadius, float minorRadius, int segments, int sides) {
    auto mesh = std::make_shared<Mesh>("Torus");
    grid(*mesh, std::max(segments, 3), std::max(sides, 3), [&](float u, float v, Vector3& p, Vector3& n) {
        const float a = u * 2.0f * kPi;
        const float b = v * 2.0f * kPi;
        const Vector3 around(std::sin(a), 0, -std::cos(a));
        // b runs around the tube: 0 is the outermost point and a quarter turn is the top. With
        // radii 0.5 and 0.15 the ring reaches from 0.35 to 0.65 from the axis.
        n = around * std::cos(b) + Vector3(0, std::sin(b), 0);
        p = around * majorRadius + n * minorRadius;
    });
    return finish(mesh);
}

void paint(Mesh& mesh, Color color) {
    mesh.colors.assign(mesh.positions.size(), glm::vec4(color.r, color.g, color.b, color.a));
    mesh.markChanged();
}

void paintGradient(Mesh& mesh, Color bottom, Color top) {
    const Bounds b = mesh.bounds();
    // The floor keeps a flat mesh from dividing by zero; its vertices then all sit at fraction 0,
    // the bottom end.
    const float span = std::max(b.size().y, 1e-6f);
    mesh.colors.resize(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Color c = lerp(bottom, top, (mesh.positions[i].y - b.min.y) / span);
        mesh.colors[i] = {c.r, c.g, c.b, c.a};
    }
    mesh.markChanged();
}

}  // namespace atelier::meshes
