#pragma once
#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"
#include "platform/routine/routine.h"
#include "platform/scene/object_ref.h"

namespace atelier {

class EventBus;
class PanelManager;
class RoutineRunner;
class SceneLoader;
class Slider;
class TweenManager;

// Loads a scene behind the loading screen: fills the slider while the scene loads, then hides the
// switch behind the black mask.
class Module_SceneChange : public IInitializable {
  public:
    static constexpr float kSliderStepPerFrame = 0.01f;
    static constexpr float kLoadCompleteProgress = 0.9f;

    Module_SceneChange(EventBus& bus, RoutineRunner& routines, SceneLoader& scenes, PanelManager& panels,
                       TweenManager& tweens);

    void Initialize() override;
    void ChangeScene(int sceneIndex, Ref<Slider> slider);

  private:
    Routine LoadSceneIE(int sceneIndex, Ref<Slider> slider);

    EventBus& _bus;
    RoutineRunner& _routines;
    SceneLoader& _scenes;
    PanelManager& _panels;
    TweenManager& _tweens;
    CompositeDisposable _subscriptions;
    // The loading routine; it clears this itself when it ends.
    CompositeDisposable _disposables;
};

}  // namespace atelier
