#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/math/vector_math.h"

namespace atelier {

// Up to four bones move a vertex; the weights of a skinned vertex add up to 1.
struct BoneWeight {
    std::array<int, 4> boneIndex{0, 0, 0, 0};
    std::array<float, 4> weight{0, 0, 0, 0};
};

// A run of the index list drawn with one material slot.
struct SubMesh {
    std::uint32_t indexStart = 0;
    std::uint32_t indexCount = 0;
};

// An axis-aligned box in the mesh's own space.
struct Bounds {
    Vector3 min{0, 0, 0};
    Vector3 max{0, 0, 0};
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
};

// Triangles on the CPU. Front faces wind clockwise as seen from the side they face (so the face normal is
// cross(b - a, c - a)). Positions are required; normals, texture coordinates, colours and bone weights are
// either empty or one per vertex. Edit the arrays freely, then call markChanged() so that the GPU copy is
// refreshed on the next frame. Meshes are shared between renderers through std::shared_ptr.
class Mesh {
  public:
    Mesh();
    explicit Mesh(std::string meshName);
    // A copy is a new mesh with its own identity (the GPU holds a separate copy of it).
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<std::uint32_t> indices;
    // Empty: one sub-mesh covering every index.
    std::vector<SubMesh> subMeshes;
    // Skinning: one weight record per vertex and, per bone, the matrix from mesh space to the bone's space
    // in the bind pose (the bone's world-to-local times the renderer's local-to-world at binding time).
    std::vector<BoneWeight> boneWeights;
    std::vector<glm::mat4> bindPoses;

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t subMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    SubMesh subMesh(std::size_t index) const;  // std::out_of_range past the end
    bool isSkinned() const { return !boneWeights.empty() && !bindPoses.empty(); }

    // Smooth normals: each vertex gets the area-weighted average of the faces around it.
    void recalculateNormals();
    Bounds bounds() const;

    // Empty when the arrays agree with each other; otherwise what is wrong, naming the mesh.
    std::string validate() const;

    // Appends another mesh's triangles (moved by `transform`) as part of the last sub-mesh.
    void append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.0f));

    void markChanged() { ++version_; }
    std::uint64_t version() const { return version_; }
    // Unique for the life of the process; the GPU cache knows a mesh by it.
    std::uint64_t id() const { return id_; }

  private:
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace atelier
