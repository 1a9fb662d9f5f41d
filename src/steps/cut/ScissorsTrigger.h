#pragma once
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"

namespace atelier {

class Transform;

// On the blade point of the animated scissors: every dash of a cut line (an object on `LineLayer` under
// one of the watched groups) that comes within the blade's reach is removed, so the dashes vanish one by
// one behind the blade.
class ScissorsTrigger : public ComponentOf<ScissorsTrigger> {
  public:
    int LineLayer = 15;
    float radius = 0.02f;
    std::vector<Ref<Transform>> watched;

    void onUpdate() override;
    bool wantsUpdate() const override { return true; }

    void remapReferences(const ObjectRemap& remap) override {
        for (auto& group : watched) remap.remap(group);
    }
};

}  // namespace atelier
