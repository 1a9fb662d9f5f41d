#pragma once
#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"

namespace atelier {

class EventBus;
class PanelManager;
class TimerScheduler;

// Sets up the UI root and, a moment after start-up, announces that the loading screen may open.
class Module_Init : public IInitializable {
  public:
    static constexpr double kLoadingSceneDelay = 0.01;

    Module_Init(TimerScheduler& timers, EventBus& bus, PanelManager& panels);
    void Initialize() override;

  private:
    TimerScheduler& _timers;
    EventBus& _bus;
    PanelManager& _panels;
    CompositeDisposable _disposables;
};

}  // namespace atelier
