#pragma once
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"

namespace atelier {

// On every body asset (and on garment assets that include the body): where the head, the hair and a
// necklace go, and the body's own skinned mesh.
class ModelPoint : public ComponentOf<ModelPoint> {
  public:
    Ref<Transform> m_FacePoint;             // parent of the head
    Ref<Transform> m_HeadDecorationsPoint;  // parent of hair and head accessories
    Ref<Transform> m_ChestPoint;            // parent of a necklace
    Ref<SkinnedMeshRenderer> m_BodyRender;

    Transform* M_FacePoint() const { return m_FacePoint.get(); }
    Transform* M_HeadDecorationsPoint() const { return m_HeadDecorationsPoint.get(); }
    Transform* M_ChestPoint() const { return m_ChestPoint.get(); }
    SkinnedMeshRenderer* M_BodyRender() const { return m_BodyRender.get(); }

    void remapReferences(const ObjectRemap& remap) override {
        remap.remap(m_FacePoint);
        remap.remap(m_HeadDecorationsPoint);
        remap.remap(m_ChestPoint);
        remap.remap(m_BodyRender);
    }
};

}  // namespace atelier
