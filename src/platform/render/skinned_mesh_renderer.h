#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/scene/object_ref.h"

namespace atelier {

// Draws a mesh bent by bones: linear-blend skinning on the CPU, each vertex moved by up to four bones,
//   world = sum of weight * bone.localToWorld * bindPose * vertex.
// Garments carry the same bone names as the body and are bound to the body's bones (bindBonesByName), so
// they follow every pose. A bone that is gone leaves its vertices where the renderer's own transform puts
// them. Without bones (or without weights) the mesh draws like a MeshRenderer.
class SkinnedMeshRenderer : public Renderer {
  public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other);
    std::unique_ptr<Component> clone() const override { return std::make_unique<SkinnedMeshRenderer>(*this); }
    void remapReferences(const ObjectRemap& remap) override;

    std::shared_ptr<Mesh> sharedMesh;
    // One per bind pose of the mesh, in the same order.
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;

    // Points every bone at the descendant of `skeleton` (or `skeleton` itself) with the same name as the
    // bone has now; returns the names not found there (those bones keep their old target).
    std::vector<std::string> bindBonesByName(Transform& skeleton);

    // The mesh as posed now, in this renderer's local space (what a ray cast against the posed garment
    // must hit). Normals follow the bones too.
    void bakeMesh(Mesh& out) const;

    std::shared_ptr<const Mesh> drawMesh() override;
    glm::mat4 drawMatrix() const override;

  private:
    bool skins() const;
    // Posed positions and normals in world space.
    void pose(Mesh& out) const;

    std::shared_ptr<Mesh> posed_;  // reused between frames so its GPU copy is updated, not remade
    std::uint64_t posedFromId_ = 0;
    std::uint64_t posedFromVersion_ = 0;
};

}  // namespace atelier
