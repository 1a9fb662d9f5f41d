#pragma once
#include "components/FacePoint.h"
#include "components/ModelPoint.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"

namespace atelier {

// On the character root "Avatar_Root": the parents of the body, the garment and the character's effects;
// the body's ModelPoint and the head's FacePoint once the character is assembled.
class ModelView : public ComponentOf<ModelView> {
  public:
    Ref<Transform> m_NudePoint;    // parent of the body
    Ref<Transform> m_ClothPoint;   // parent of the garment
    Ref<Transform> m_EffectPoint;  // parent of effects shown on the character

    Ref<ModelPoint> M_Model;
    Ref<FacePoint> M_Face;

    Transform& M_SelfTransform() const { return transform(); }

    void remapReferences(const ObjectRemap& remap) override {
        remap.remap(m_NudePoint);
        remap.remap(m_ClothPoint);
        remap.remap(m_EffectPoint);
        remap.remap(M_Model);
        remap.remap(M_Face);
    }
};

}  // namespace atelier
