#pragma once
#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"

namespace atelier {

class EventBus;
class TimerScheduler;

// The last service of the main scene: one second after the scene is up, the game proper begins.
class Module_GameSceneInit : public IInitializable {
  public:
    static constexpr double kMainSceneDelay = 1.0;

    Module_GameSceneInit(TimerScheduler& timers, EventBus& bus) : _timers(timers), _bus(bus) {}
    void Initialize() override;

  private:
    TimerScheduler& _timers;
    EventBus& _bus;
    CompositeDisposable _disposables;
};

}  // namespace atelier
