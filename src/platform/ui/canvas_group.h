#pragma once
#include "platform/scene/component.h"

namespace atelier {

// Fades and switches a whole branch of the UI: alpha multiplies into everything below; interactable false
// makes the buttons and sliders below ignore presses; blocksRaycasts false lets touches pass through the
// branch. A group that ignores parent groups starts the chain afresh.
class CanvasGroup : public ComponentOf<CanvasGroup> {
  public:
    using KindAs = CanvasGroup;
    ComponentKind componentKind() const override { return componentKindOf<CanvasGroup>(); }
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace atelier
