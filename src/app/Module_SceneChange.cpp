/*
 * Turns a scene change request into one routine that loads the scene additively while a slider
 * fills, then swaps scenes under a black mask. Activation stays held until the mask has had its
 * time to darken. The routine's handle lives in _disposables, apart from the event subscription,
 * so ending a load leaves the service listening.
 */
#include "app/Module_SceneChange.h"

#include "platform/core/event_bus.h"
#include "platform/math/vector_math.h"
#include "platform/routine/routine_runner.h"
#include "platform/scene_loading/scene_loader.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/panel_manager.h"
#include "platform/ui/slider.h"
#include "screens/UIBlackMaskPanel.h"
#include "screens/UILoadingPanel.h"
#include "shared/events/GameFlowEvents.h"

namespace atelier {

Module_SceneChange::Module_SceneChange(EventBus& bus, RoutineRunner& routines, SceneLoader& scenes,
                                       PanelManager& panels, TweenManager& tweens)
    : _bus(bus), _routines(routines), _scenes(scenes), _panels(panels), _tweens(tweens) {}

void Module_SceneChange::Initialize() {
    _bus.subscribe<Event_ChangeSceneWithLoading>([this](const Event_ChangeSceneWithLoading& message) {
        ChangeScene(message._SceneIndex, message._Slider);
    }) | addTo(_subscriptions);
}

void Module_SceneChange::ChangeScene(int sceneIndex, Ref<Slider> slider) {
    _routines.start(LoadSceneIE(sceneIndex, std::move(slider))) | addTo(_disposables);
}

Routine Module_SceneChange::LoadSceneIE(int sceneIndex, Ref<Slider> slider) {
    co_await seconds(0.1);

    std::shared_ptr<SceneLoadOperation> loading = _scenes.loadAdditiveAsync(sceneIndex);
    // Held back so the new scene cannot appear while the slider is still filling.
    loading->allowSceneActivation = false;
    Ref<Image> mask;
    if (auto* maskPanel = _panels.open<UIBlackMaskPanel>(UIBlackMaskPanel::kName, UILevel::Forward)) {
        mask = maskPanel->Mask();
        if (Image* image = mask.get()) image->color.a = 0.0f;
    }
    // The slider's value is kept here too, so that a slider that goes away early cannot stall the load.
    float value = 0.0f;
    if (Slider* s = slider.get()) s->setValue(value);
    co_await nextFrame();

    while (value < 1.0f) {
        // Activation is held back, so progress stops at 0.9: that counts as loaded.
        const float progress = loading->progress();
        // Progress 0.5 gives target 0.5, so the slider waits there; 0.9 gives 1.0, which lets the
        // loop end.
        const float target = progress < kLoadCompleteProgress ? progress : 1.0f;
        // With 0.01 a frame the fill takes about 100 frames even when the scene loads at once.
        value = moveTowards(value, target, kSliderStepPerFrame);
        if (Slider* s = slider.get()) s->setValue(value);
        co_await nextFrame();
    }

    fadeImage(_tweens, mask, 1.0f, 0.3, Ease::OutQuad);
    // Matches the fade's length, so the panel closes and the scene activates behind a dark screen.
    co_await seconds(0.3);

    _panels.close(UILoadingPanel::kName);
    loading->allowSceneActivation = true;
    co_await nextFrame();

    _scenes.setActiveScene(sceneIndex);
    co_await seconds(0.3);

    fadeImage(_tweens, mask, 0.0f, 0.5, Ease::OutQuad);
    co_await seconds(0.5);

    _panels.close(UIBlackMaskPanel::kName);
    // Drops this routine's own handle, so it has to stay the last statement.
    _disposables.clear();
}

}  // namespace atelier
