#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "platform/render/mesh.h"

namespace atelier {

// GPU copies of meshes: one vertex array per mesh, refreshed when the mesh's version changes and dropped
// once the mesh itself is gone. Vertex attributes: 0 position, 1 normal, 2 texture coordinates, 3 colour.
class GlMeshCache {
  public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Binds the mesh's vertex array (uploading first if needed).
    void bind(const std::shared_ptr<const Mesh>& mesh);
    // The mesh's box, worked out again only when the mesh changed.
    const Bounds& bounds(const std::shared_ptr<const Mesh>& mesh);
    // Deletes the copies of meshes that no longer exist.
    void sweep();
    void abandon();

  private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        std::uint64_t version = 0;
        unsigned int vertexArray = 0;
        unsigned int vertexBuffer = 0;
        unsigned int indexBuffer = 0;
        std::uint64_t boundsVersion = 0;
        Bounds bounds;
    };
    void upload(Entry& entry, const Mesh& mesh);
    static void release(Entry& entry);

    std::map<std::uint64_t, Entry> entries_;
};

}  // namespace atelier
