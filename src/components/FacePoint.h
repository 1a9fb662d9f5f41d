#pragma once
#include <vector>

#include "platform/render/renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"

namespace atelier {

// On every head asset: the head's mesh (its first material is the face skin) and the eyes.
class FacePoint : public ComponentOf<FacePoint> {
  public:
    Ref<MeshRenderer> m_HeadRender;
    std::vector<Ref<MeshRenderer>> m_EyesRenderers;

    MeshRenderer* M_HeadRender() const { return m_HeadRender.get(); }
    const std::vector<Ref<MeshRenderer>>& M_EyesRenderers() const { return m_EyesRenderers; }

    void remapReferences(const ObjectRemap& remap) override {
        remap.remap(m_HeadRender);
        for (auto& eye : m_EyesRenderers) remap.remap(eye);
    }
};

}  // namespace atelier
