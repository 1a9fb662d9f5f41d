#pragma once
#include <optional>

#include "platform/resources/resource_loader.h"
#include "platform/scene/object_ref.h"
#include "platform/ui/panel.h"

namespace atelier {

class RandomSource;
class RectTransform;

// The screen layer under every page on which the step-cleared words and the success burst are placed. It
// shows nothing of its own: two anchors, one for each effect, and no touches.
class UIEffectPanel : public UIPanel {
  public:
    static constexpr const char* kName = "UIEffectPanel";
    // The UI layer the effects are drawn on.
    static constexpr int kEffectLayer = 5;

    UIEffectPanel() = default;
    // The effects are loaded through a loader of the panel's own; the words are picked with `random`.
    UIEffectPanel(Resources& resources, RandomSource& random) : _loader(resources), _random(&random) {}

    Ref<RectTransform> Effect_StepClear() const { return _stepClear; }
    Ref<RectTransform> Effect_Success() const { return _success; }

    // One of the praise words "Effect_Text_1".."3" at the step-clear anchor, shown at scale 1000; none if it
    // cannot be made.
    GameObject* CreateStepClearEffect();
    // The burst "Effect_Success_UI" at the success anchor, shown at scale 400; none if it cannot be made.
    GameObject* CreateSuccessEffect();

  protected:
    void OnInit() override;

  private:
    GameObject* CreateAt(const std::string& name, Transform* anchor, float scale);

    Ref<RectTransform> _stepClear;
    Ref<RectTransform> _success;
    std::optional<ResourceLoader> _loader;
    RandomSource* _random = nullptr;
};

}  // namespace atelier
