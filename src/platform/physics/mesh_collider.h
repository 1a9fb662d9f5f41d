#pragma once
#include <memory>

#include "platform/physics/collider.h"
#include "platform/render/mesh.h"

namespace atelier {

// Triangles of a mesh, scaled with the object. A convex collider stands on the mesh's hull (what moving
// bodies use); a concave one on the triangles themselves, and rays that hit it report texture coordinates.
// When the object's SkinnedMeshRenderer draws this same mesh, the triangles follow its current pose (read
// once a frame), so rays hit a garment where the player sees it.
class MeshCollider : public ColliderOf<MeshCollider> {
  public:
    Kind kind() const override { return Kind::Mesh; }

    std::shared_ptr<const Mesh> sharedMesh;
    bool convex = false;
};

}  // namespace atelier
