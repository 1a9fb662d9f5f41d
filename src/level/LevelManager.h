#pragma once
#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"

namespace atelier {

class EventBus;
class LevelFacade;
class TimerScheduler;

// Drives the level: asks for the first model, starts the first step and counts the steps up until
// the level succeeds. Level construction and the model builder listen for its messages.
class LevelManager : public IInitializable, public IDisposable {
  public:
    LevelManager(EventBus& bus, TimerScheduler& timers, LevelFacade& levelFacade)
        : _bus(bus), _timers(timers), _levelFacade(levelFacade) {}

    // Listens for advance requests and, one frame later (when every main-scene service has
    // subscribed), has the first level analysed.
    void Initialize() override;
    void Dispose() override { _disposable.clear(); }

    // The first model of the run, always a regular level's: its look and garment, then the pre-entrance.
    void InitLevelFirst() { CreateLevelModel(false); }
    // Asks for the model of the level record at offset 0 (the current VIP record when `vip`): its look and
    // garment, then the pre-entrance.
    void CreateLevelModel(bool vip);
    // The level begins at its first step.
    void GameStart();

  private:
    // The current step's goal is met: the next step, or success after the last one.
    void StepAdd();

    EventBus& _bus;
    TimerScheduler& _timers;
    LevelFacade& _levelFacade;
    CompositeDisposable _disposable;
};

}  // namespace atelier
