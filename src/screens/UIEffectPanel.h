#pragma once
#include "platform/scene/object_ref.h"
#include "platform/ui/panel.h"

namespace atelier {

class RectTransform;

// The screen layer under every page on which the step-cleared words and the success burst are placed. It
// shows nothing of its own: two anchors, one for each effect, and no touches.
class UIEffectPanel : public UIPanel {
  public:
    static constexpr const char* kName = "UIEffectPanel";

    Ref<RectTransform> Effect_StepClear() const { return _stepClear; }
    Ref<RectTransform> Effect_Success() const { return _success; }

  protected:
    void OnInit() override;

  private:
    Ref<RectTransform> _stepClear;
    Ref<RectTransform> _success;
};

}  // namespace atelier
