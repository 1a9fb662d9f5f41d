/*
 * Holds the geometry operations of a mesh: copying, normals, bounds, checking and joining. The
 * vertex arrays run in parallel, where an optional one is either empty or as long as positions,
 * and triangles are triples of indices into them. Operations here that alter an existing mesh end
 * with markChanged, while the id tells separate mesh objects apart. The arrays can be filled
 * freely, so validate reports broken rules as text rather than relying on the other methods to
 * catch them.
 */
#include "platform/render/mesh.h"

#include <atomic>
#include <limits>
#include <stdexcept>

namespace atelier {
namespace {

// Counts from 1, so 0 is never handed out; atomic, so meshes made on different threads get
// different ids.
std::uint64_t nextMeshId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

}  // namespace

Mesh::Mesh() : id_(nextMeshId()) {}

Mesh::Mesh(std::string meshName) : name(std::move(meshName)), id_(nextMeshId()) {}

// The copy is a mesh of its own and takes a new id, so the two can change independently.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      positions(other.positions),
      normals(other.normals),
      uvs(other.uvs),
      colors(other.colors),
      indices(other.indices),
      subMeshes(other.subMeshes),
      boneWeights(other.boneWeights),
      bindPoses(other.bindPoses),
      id_(nextMeshId()) {}

// Unlike the copy constructor this keeps the id: it is the same mesh with new contents. Assigning
// a mesh to itself changes nothing and isn't marked.
Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    name = other.name;
    positions = other.positions;
    normals = other.normals;
    uvs = other.uvs;
    colors = other.colors;
    indices = other.indices;
    subMeshes = other.subMeshes;
    boneWeights = other.boneWeights;
    bindPoses = other.bindPoses;
    markChanged();
    return *this;
}

SubMesh Mesh::subMesh(std::size_t index) const {
    // A mesh without a sub-mesh list counts as one sub-mesh over all indices, so index 0 works for
    // it; other indices throw, as at() does below.
    if (subMeshes.empty()) {
        if (index != 0) throw std::out_of_range("mesh " + name + " has one sub-mesh");
        return {0, static_cast<std::uint32_t>(indices.size())};
    }
    return subMeshes.at(index);
}

void Mesh::recalculateNormals() {
    normals.assign(positions.size(), Vector3(0.0f));
    // i + 2 stops before an incomplete last triangle.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Skips a triangle with a bad index rather than write outside normals.
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // Not normalised: larger faces weigh more.
        const Vector3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& n : normals) {
        const float length = glm::length(n);
        // Vertices that no face uses, or whose faces cancel out, have no direction to normalise
        // and get straight up.
        n = length > 1e-12f ? n / length : Vector3(0, 1, 0);
    }
    markChanged();
}

Bounds Mesh::bounds() const {
    if (positions.empty()) return {};
    // Starts inside out so the first vertex sets both ends. It takes lowest() because min() of a
    // float is the smallest positive value.
    Bounds box{Vector3(std::numeric_limits<float>::max()), Vector3(std::numeric_limits<float>::lowest())};
    for (const Vector3& p : positions) {
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    return box;
}

// Returns the first problem found, or an empty string when the mesh is consistent.
std::string Mesh::validate() const {
    const std::size_t n = positions.size();
    const std::string who = "mesh '" + name + "': ";
    auto sized = [n](std::size_t size) { return size == 0 || size == n; };
    if (!sized(normals.size())) return who + "normals do not match the vertices";
    if (!sized(uvs.size())) return who + "texture coordinates do not match the vertices";
    if (!sized(colors.size())) return who + "colours do not match the vertices";
    if (!sized(boneWeights.size())) return who + "bone weights do not match the vertices";
    if (indices.size() % 3 != 0) return who + "the index count is not a multiple of 3";
    for (std::uint32_t index : indices)
        if (index >= n) return who + "index " + std::to_string(index) + " is past the last vertex";
    for (const SubMesh& sub : subMeshes) {
        // The sum is taken in 64 bits: a start of 4294967295 with a count of 3 would wrap to 2 in
        // 32 bits and pass.
        if (sub.indexStart + static_cast<std::uint64_t>(sub.indexCount) > indices.size())
            return who + "a sub-mesh runs past the index list";
    }
    for (const BoneWeight& w : boneWeights) {
        for (int bone : w.boneIndex) {
            // With no bind poses, bone 0 is still accepted, so the limit is at least 1.
            if (bone < 0 || static_cast<std::size_t>(bone) >= std::max<std::size_t>(bindPoses.size(), 1))
                return who + "bone index " + std::to_string(bone) + " has no bind pose";
        }
    }
    return {};
}

void Mesh::append(const Mesh& other, const glm::mat4& transform) {
    const auto base = static_cast<std::uint32_t>(positions.size());
    // The inverse transpose keeps normals perpendicular under uneven scaling: a scale of (2, 1, 1)
    // multiplies a normal's x by 0.5. The transform's 3 x 3 part has to be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // An empty mesh counts as having normals and texture coordinates, so it takes them on; one
    // with vertices but no normals stays without, which keeps the arrays equally long. This has to
    // be read before positions grows.
    const bool hadNormals = !normals.empty() || positions.empty();
    const bool hadUvs = !uvs.empty() || positions.empty();
    const bool wantColors = !colors.empty() || !other.colors.empty();
    // Colours appear if either side has them; the vertices already here are filled in white.
    if (wantColors) colors.resize(base, glm::vec4(1.0f));
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(Vector3(transform * glm::vec4(other.positions[i], 1.0f)));
        if (hadNormals) {
            const Vector3 n = i < other.normals.size() ? other.normals[i] : Vector3(0, 1, 0);
            normals.push_back(glm::normalize(normalMatrix * n));
        }
        if (hadUvs) uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vector2(0.0f));
        if (wantColors) colors.push_back(i < other.colors.size() ? other.colors[i] : glm::vec4(1.0f));
    }
    // With 4 vertices already present, index 2 of the other mesh becomes 6.
    for (std::uint32_t index : other.indices) indices.push_back(base + index);
    // The new triangles join the last sub-mesh, which relies on its range ending at the end of the
    // old index list. Without a list, subMesh covers them by itself.
    if (!subMeshes.empty()) subMeshes.back().indexCount += static_cast<std::uint32_t>(other.indices.size());
    markChanged();
}

}  // namespace atelier
