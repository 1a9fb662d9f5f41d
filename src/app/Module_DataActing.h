#pragma once
#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"

namespace atelier {

class EventBus;
class LevelFacade;
class Module_DataInGame;
class Module_DataSave;
class UnlockObjFacade;

// Progress accounting: the one place where finishing or skipping a level moves the saved counters and
// where gained coins are added. Each level change ends by asking for the level now current to be
// analysed, so the analysis always sees the final counters. It subscribes after the UI flow and before
// the stage, so the stage's level exit and next model see the advanced counters.
class Module_DataActing : public IInitializable {
  public:
    Module_DataActing(EventBus& bus, Module_DataInGame& dataInGame, Module_DataSave& dataSave,
                      UnlockObjFacade& unlockObjFacade, LevelFacade& levelFacade);

    void Initialize() override;

  private:
    // NextLevelPart1: the finished level is credited, or the offered VIP level is chosen.
    void LevelCredited();
    void CoinsGained(int coins);
    // The offered VIP level was declined: the counter moves past it, the shown number stays.
    void VipLevelDeclined();

    EventBus& _bus;
    Module_DataInGame& _dataInGame;
    Module_DataSave& _dataSave;
    UnlockObjFacade& _unlockObjFacade;
    LevelFacade& _levelFacade;
    CompositeDisposable _subscriptions;
};

}  // namespace atelier
