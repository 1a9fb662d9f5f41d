/*
 * Builds and edits meshes for the content from simple descriptions. loft() stacks elliptical rings
 * and tube() sweeps a circle along a path; both lay out a grid of vertices first, then let
 * orientOutward() settle which way the triangles face, and smooth the normals at the seam last.
 * The other functions change a mesh in place: they move it, project its uvs, or append a part as a
 * submesh. Order matters, since normals follow from the winding and must be rebuilt after it
 * changes.
 */
#include "content/ContentShapes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/math/vector_math.h"

namespace atelier::content {

namespace {
constexpr float kTwoPi = 6.28318530718f;

// Brace lists of 32-bit indices refuse a size_t as narrowing, so the cast is made here.
std::uint32_t index(std::size_t i) {
    return static_cast<std::uint32_t>(i);
}
}  // namespace

glm::mat4 translation(Vector3 at) {
    return glm::translate(glm::mat4(1.0f), at);
}

// Acts on a point from right to left: scale, rotation, then translation. With at = (1, 0, 0),
// scale 2 and no rotation, the point (1, 0, 0) lands on (3, 0, 0).
glm::mat4 placement(Vector3 at, Vector3 eulerDegrees, Vector3 scale) {
    return glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(eulerToRotation(eulerDegrees)) *
           glm::scale(glm::mat4(1.0f), scale);
}

void transformMesh(Mesh& mesh, const glm::mat4& matrix) {
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale. The
    // matrix must have an inverse, so no axis may be scaled to zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (auto& p : mesh.positions) p = Vector3(matrix * glm::vec4(p, 1.0f));
    for (auto& n : mesh.normals) n = glm::normalize(normalMatrix * n);
    mesh.markChanged();
}

// Gives vertices at one place a common normal, the normalised sum of theirs, while they stay
// separate vertices with their own uvs. It does not call markChanged(); the caller does, as tube()
// shows.
void weldNormals(Mesh& mesh) {
    if (mesh.normals.size() != mesh.positions.size()) return;
    std::map<std::tuple<long, long, long>, Vector3> sums;
    auto key = [](Vector3 p) {
        // Positions are compared after rounding to 1e-5 units: 0.123451 and 0.123454 both become
        // 12345 and are welded.
        return std::make_tuple(std::lround(p.x * 1e5f), std::lround(p.y * 1e5f), std::lround(p.z * 1e5f));
    };
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) sums[key(mesh.positions[i])] += mesh.normals[i];
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vector3 sum = sums[key(mesh.positions[i])];
        // Opposite normals can cancel out; those vertices keep their own normal, as a zero sum has
        // no direction.
        if (glm::length(sum) > 1e-6f) mesh.normals[i] = glm::normalize(sum);
    }
}

// `centreOf` returns the inner point that a triangle at the given centroid should face away from.
// A triangle whose winding normal points towards it has two corners swapped; a dot product of
// exactly zero leaves it alone.
void orientOutward(Mesh& mesh, const std::function<Vector3(Vector3)>& centreOf) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.positions[mesh.indices[i]];
        const Vector3 b = mesh.positions[mesh.indices[i + 1]];
        const Vector3 c = mesh.positions[mesh.indices[i + 2]];
        const Vector3 centroid = (a + b + c) / 3.0f;
        if (glm::dot(glm::cross(b - a, c - a), centroid - centreOf(centroid)) < 0.0f)
            std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
    // After the swaps, so that the normals are taken from the final winding.
    mesh.recalculateNormals();
}

// `sections` must be sorted by rising y, because the facing test searches them by height. Fewer
// than two give an empty mesh. With 3 sections and 8 segments the sides take 27 vertices and 96
// indices; each cap then adds 10 vertices and 24 indices.
std::shared_ptr<Mesh> loft(const std::vector<Section>& sections, int segments, bool capBottom, bool capTop) {
    auto mesh = std::make_shared<Mesh>();
    segments = std::max(segments, 6);
    const std::size_t rings = sections.size();
    if (rings < 2) return mesh;
    // v by the length along the profile, measured at the widest side.
    std::vector<float> along(rings, 0.0f);
    for (std::size_t j = 1; j < rings; ++j) {
        const float dy = sections[j].y - sections[j - 1].y;
        const float dr = sections[j].rx - sections[j - 1].rx;
        along[j] = along[j - 1] + std::sqrt(dy * dy + dr * dr);
    }
    // The floor avoids dividing by zero when all sections coincide.
    const float total = std::max(along.back(), 1e-6f);
    // One column more than there are segments: the first is repeated with u = 1, so that the last
    // strip does not run the texture backwards to 0.
    const auto stride = static_cast<std::size_t>(segments + 1);
    for (std::size_t j = 0; j < rings; ++j) {
        const Section& s = sections[j];
        for (int i = 0; i <= segments; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            const float angle = u * kTwoPi;
            mesh->positions.push_back({s.cx + s.rx * std::cos(angle), s.y, s.cz + s.rz * std::sin(angle)});
            mesh->uvs.push_back({u, along[j] / total});
        }
    }
    for (std::size_t j = 0; j + 1 < rings; ++j) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(segments); ++i) {
            const std::size_t a = j * stride + i, b = (j + 1) * stride + i;
            mesh->indices.insert(mesh->indices.end(),
                                 {index(a), index(b), index(a + 1), index(a + 1), index(b), index(b + 1)});
        }
    }
    // A cap gets copies of the ring's vertices instead of sharing them. Shared ones would blend
    // the cap's normal with the sides' and round off the rim.
    auto cap = [&](std::size_t ring, bool top) {
        const Section& s = sections[ring];
        const std::size_t centre = mesh->positions.size();
        mesh->positions.push_back({s.cx, s.y, s.cz});
        mesh->uvs.push_back({0.5f, top ? 1.0f : 0.0f});
        const std::size_t first = mesh->positions.size();
        for (int i = 0; i <= segments; ++i) {
            mesh->positions.push_back(mesh->positions[ring * stride + static_cast<std::size_t>(i)]);
            mesh->uvs.push_back(mesh->uvs[ring * stride + static_cast<std::size_t>(i)]);
        }
        for (std::size_t i = 0; i < static_cast<std::size_t>(segments); ++i)
            mesh->indices.insert(mesh->indices.end(),
                                 {index(centre), index(first + i), index(first + i + 1)});
    };
    if (capBottom) cap(0, false);
    if (capTop) cap(rings - 1, true);

    const float lowest = sections.front().y;
    // The sides face away from the ring's centre; the caps are turned below.
    orientOutward(*mesh, [&](Vector3 p) {
        // Takes the first section at or above the centroid. For sections at y = 0, 1 and 2, a
        // centroid at 0.33 is measured from the centre of the one at 1.
        auto below = std::lower_bound(sections.begin(), sections.end(), p.y,
                                      [](const Section& s, float y) { return s.y < y; });
        const Section& s = below == sections.end() ? sections.back() : *below;
        return Vector3(s.cx, p.y, s.cz);
    });
    // Caps: every cap triangle sits at the end ring's height and faces out of the loft.
    for (std::size_t t = static_cast<std::size_t>(segments) * (rings - 1) * 6; t + 2 < mesh->indices.size();
         t += 3) {
        const Vector3 a = mesh->positions[mesh->indices[t]];
        const Vector3 b = mesh->positions[mesh->indices[t + 1]];
        const Vector3 c = mesh->positions[mesh->indices[t + 2]];
        // orientOutward cannot decide for caps: their normal is vertical and its offset from the
        // centre horizontal, so the dot product is about zero. Height decides instead: down at the
        // lowest section, up otherwise.
        const float wanted = std::abs(a.y - lowest) < 1e-6f ? -1.0f : 1.0f;
        if (glm::cross(b - a, c - a).y * wanted < 0.0f) std::swap(mesh->indices[t + 1], mesh->indices[t + 2]);
    }
    // Needed again, as the caps may have been turned since orientOutward rebuilt the normals.
    mesh->recalculateNormals();
    // Seam: the first and last column share one normal.
    for (std::size_t j = 0; j < rings; ++j) {
        // Both columns lie at the same place but each belongs to triangles on one side only.
        // weldNormals would not do here: it would also merge the caps' copies and soften the rims.
        Vector3& first = mesh->normals[j * stride];
        Vector3& last = mesh->normals[j * stride + static_cast<std::size_t>(segments)];
        const Vector3 sum = first + last;
        if (glm::length(sum) > 1e-6f) first = last = glm::normalize(sum);
    }
    mesh->markChanged();
    return mesh;
}

// Needs at least two points and one radius per point, else the mesh comes back empty. The first
// two points must differ, and so must the last two, since their differences are normalised.
// Without `roundEnds` the tube stays open.
std::shared_ptr<Mesh> tube(const std::vector<Vector3>& points, const std::vector<float>& radii, int segments,
                           bool roundEnds) {
    auto mesh = std::make_shared<Mesh>();
    if (points.size() < 2 || radii.size() != points.size()) return mesh;
    segments = std::max(segments, 6);
    // The path with rounded ends: a few shrinking rings beyond each end point.
    std::vector<Vector3> path;
    std::vector<float> radius;
    const Vector3 startDir = glm::normalize(points[1] - points[0]);
    const Vector3 endDir = glm::normalize(points.back() - points[points.size() - 2]);
    constexpr int kEndRings = 4;
    if (roundEnds) {
        // Counts down so that the path starts at the tip. For a radius of 0.01, k = 2 means 45
        // degrees: the ring sits 0.0071 beyond the end with radius 0.0071. At k = 4 the radius
        // would be zero, and the 1e-4 floor keeps a tiny ring.
        for (int k = kEndRings; k >= 1; --k) {
            const float a = static_cast<float>(k) / kEndRings * 1.5707963f;
            path.push_back(points.front() - startDir * (radii.front() * std::sin(a)));
            radius.push_back(std::max(radii.front() * std::cos(a), 1e-4f));
        }
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        path.push_back(points[i]);
        radius.push_back(radii[i]);
    }
    if (roundEnds) {
        for (int k = 1; k <= kEndRings; ++k) {
            const float a = static_cast<float>(k) / kEndRings * 1.5707963f;
            path.push_back(points.back() + endDir * (radii.back() * std::sin(a)));
            radius.push_back(std::max(radii.back() * std::cos(a), 1e-4f));
        }
    }
    std::vector<float> along(path.size(), 0.0f);
    for (std::size_t j = 1; j < path.size(); ++j)
        along[j] = along[j - 1] + glm::length(path[j] - path[j - 1]);
    const float total = std::max(along.back(), 1e-6f);
    const auto stride = static_cast<std::size_t>(segments + 1);
    for (std::size_t j = 0; j < path.size(); ++j) {
        // The direction runs from the previous point to the next, which tilts a ring halfway into
        // a bend; the end rings use their single neighbour.
        const Vector3 before = path[j > 0 ? j - 1 : j];
        const Vector3 after = path[j + 1 < path.size() ? j + 1 : j];
        Vector3 dir = after - before;
        // A path that doubles back puts both neighbours at one place and leaves no direction to
        // normalise.
        if (glm::length(dir) < 1e-6f) dir = startDir;
        dir = glm::normalize(dir);
        // The cross product below vanishes if the reference is parallel to `dir`, so a path
        // running mostly along z uses the x axis.
        const Vector3 ref = std::abs(dir.z) < 0.9f ? Vector3(0, 0, 1) : Vector3(1, 0, 0);
        const Vector3 e1 = glm::normalize(glm::cross(ref, dir));
        const Vector3 e2 = glm::cross(dir, e1);
        for (int i = 0; i <= segments; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            const float angle = u * kTwoPi;
            mesh->positions.push_back(path[j] + (e1 * std::cos(angle) + e2 * std::sin(angle)) * radius[j]);
            mesh->uvs.push_back({u, along[j] / total});
        }
    }
    for (std::size_t j = 0; j + 1 < path.size(); ++j) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(segments); ++i) {
            const std::size_t a = j * stride + i, b = (j + 1) * stride + i;
            mesh->indices.insert(mesh->indices.end(),
                                 {index(a), index(b), index(a + 1), index(a + 1), index(b), index(b + 1)});
        }
    }
    // Each triangle faces away from the nearest point of the path.
    orientOutward(*mesh, [&](Vector3 p) {
        Vector3 best = path.front();
        float bestDistance = 1e9f;
        for (std::size_t j = 0; j + 1 < path.size(); ++j) {
            const Vector3 ab = path[j + 1] - path[j];
            const float len2 = glm::dot(ab, ab);
            // Clamped to the segment: from (0, 0, 0) to (2, 0, 0), the point (3, 1, 0) gives t = 6
            // / 4, cut to 1, so the nearest point is the end. A segment without length uses its
            // start.
            const float t = len2 > 0 ? std::clamp(glm::dot(p - path[j], ab) / len2, 0.0f, 1.0f) : 0.0f;
            const Vector3 q = path[j] + ab * t;
            const float d = glm::length(p - q);
            if (d < bestDistance) {
                bestDistance = d;
                best = q;
            }
        }
        return best;
    });
    // There are no separate caps with rims to keep sharp, so welding everything simply closes the
    // seam.
    weldNormals(*mesh);
    mesh->markChanged();
    return mesh;
}

// Projects along z: `min` maps to (0, 0) and `max` to (1, 1), and points outside go beyond that
// range. With min (-1, 0) and max (1, 4), a vertex at (0, 1) gets (0.5, 0.25).
void planarUV(Mesh& mesh, Vector2 min, Vector2 max) {
    mesh.uvs.resize(mesh.positions.size());
    const Vector2 size = glm::max(max - min, Vector2(1e-6f));
    for (std::size_t i = 0; i < mesh.positions.size(); ++i)
        mesh.uvs[i] = (Vector2(mesh.positions[i].x, mesh.positions[i].y) - min) / size;
    mesh.markChanged();
}

// `part` must not be `mesh` itself, since its arrays are read while those of `mesh` grow.
void appendSubMesh(Mesh& mesh, const Mesh& part, const glm::mat4& transform) {
    // Triangles added before the first submesh get a range of their own; otherwise the list would
    // cover only the new part.
    if (mesh.subMeshes.empty() && !mesh.indices.empty())
        mesh.subMeshes.push_back({0, static_cast<std::uint32_t>(mesh.indices.size())});
    const auto start = static_cast<std::uint32_t>(mesh.indices.size());
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t i = 0; i < part.positions.size(); ++i) {
        mesh.positions.push_back(Vector3(transform * glm::vec4(part.positions[i], 1.0f)));
        // Missing normals and uvs are filled in, so each added vertex has an entry in all three
        // arrays.
        mesh.normals.push_back(i < part.normals.size() ? glm::normalize(normalMatrix * part.normals[i])
                                                       : Vector3(0, 1, 0));
        mesh.uvs.push_back(i < part.uvs.size() ? part.uvs[i] : Vector2(0, 0));
    }
    // The part's indices count from its own first vertex: with 24 vertices already in the mesh,
    // index 3 becomes 27.
    for (std::uint32_t i : part.indices) mesh.indices.push_back(base + i);
    mesh.subMeshes.push_back({start, static_cast<std::uint32_t>(mesh.indices.size()) - start});
    mesh.markChanged();
}

}  // namespace atelier::content
