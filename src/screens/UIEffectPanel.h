#pragma once
#include <functional>
#include <optional>

#include "platform/resources/resource_loader.h"
#include "platform/scene/object_ref.h"
#include "platform/ui/panel.h"
#include "screens/ModelOnScreen.h"

namespace atelier {

class RandomSource;
class RectTransform;
class UICanvas;

// The screen layer under every page on which the step-cleared words and the success burst are placed. It
// shows nothing of its own: two anchors, one for each effect, and no touches.
class UIEffectPanel : public UIPanel {
  public:
    static constexpr const char* kName = "UIEffectPanel";
    // The UI layer the effects are drawn on.
    static constexpr int kEffectLayer = 5;

    // Where the level's model has her head on the screen now, if she is in view.
    using HeadOnScreenQuery = std::function<std::optional<ScreenBox>()>;
    // The words' box around the anchor, outline and shadow included, in canvas units.
    static constexpr float kWordsWidth = 600.0f;
    static constexpr float kWordsHeight = 180.0f;

    UIEffectPanel() = default;
    // The effects are loaded through a loader of the panel's own; the words are picked with `random` and
    // kept off the model's face with `headOnScreen`.
    UIEffectPanel(Resources& resources, RandomSource& random, const UICanvas* canvas = nullptr,
                  HeadOnScreenQuery headOnScreen = {})
        : _loader(resources), _random(&random), _canvas(canvas), _headOnScreen(std::move(headOnScreen)) {}

    Ref<RectTransform> Effect_StepClear() const { return _stepClear; }
    Ref<RectTransform> Effect_Success() const { return _success; }

    // One of the praise words "Effect_Text_1".."3" at the step-clear anchor, shown at scale 1000; none if it
    // cannot be made. The anchor stands above the middle of the screen, or just below or above her head
    // when the words would cover her face there.
    GameObject* CreateStepClearEffect();
    // The burst "Effect_Success_UI" at the success anchor, shown at scale 400; none if it cannot be made.
    GameObject* CreateSuccessEffect();

  protected:
    void OnInit() override;

  private:
    GameObject* CreateAt(const std::string& name, Transform* anchor, float scale);
    void PlaceStepClearClearOfHerHead();

    Ref<RectTransform> _stepClear;
    Ref<RectTransform> _success;
    std::optional<ResourceLoader> _loader;
    RandomSource* _random = nullptr;
    const UICanvas* _canvas = nullptr;
    HeadOnScreenQuery _headOnScreen;
};

}  // namespace atelier
