#pragma once
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"

namespace atelier {

// On garment assets: the pieces by what the steps do with them.
class ModelClass : public ComponentOf<ModelClass> {
  public:
    std::vector<Ref<Transform>> m_Character;    // body parts a garment asset brings along
    std::vector<Ref<Transform>> m_ClothPaint;   // pieces the steps paint, print, erase or cut; first = main
    std::vector<Ref<Transform>> m_ClothStatic;  // pieces no step changes
    std::vector<Ref<Transform>> m_Misc;

    void remapReferences(const ObjectRemap& remap) override {
        for (auto* list : {&m_Character, &m_ClothPaint, &m_ClothStatic, &m_Misc})
            for (auto& part : *list) remap.remap(part);
    }
};

}  // namespace atelier
