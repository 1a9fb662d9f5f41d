#include "app/Module_DataActing.h"

#include <algorithm>
#include <limits>

#include "level/LevelFacade.h"
#include "meta/UnlockObjFacade.h"
#include "platform/core/event_bus.h"
#include "save/Module_DataSave.h"
#include "shared/Module_DataInGame.h"
#include "shared/events/FeedbackEvents.h"
#include "shared/events/GameFlowEvents.h"

namespace atelier {
namespace {

// The next counter value; a counter already at the largest saved integer stays there.
int SafeIncrement(int value) {
    return value < std::numeric_limits<int>::max() ? value + 1 : value;
}

}  // namespace

Module_DataActing::Module_DataActing(EventBus& bus, Module_DataInGame& dataInGame, Module_DataSave& dataSave,
                                     UnlockObjFacade& unlockObjFacade, LevelFacade& levelFacade)
    : _bus(bus),
      _dataInGame(dataInGame),
      _dataSave(dataSave),
      _unlockObjFacade(unlockObjFacade),
      _levelFacade(levelFacade) {}

void Module_DataActing::Initialize() {
    _bus.subscribe<Event_GameStateChange>([this](const Event_GameStateChange& message) {
        switch (message._GameStateChange) {
            case GameStateChange::Success:
                // From the last step to the crediting, everything the level earns (the coins on Claim,
                // the unlocks and rewards of the screens after it) is stored with the level's counters.
                _dataSave.M_CommitChanges();
                _dataSave.M_HoldChanges();
                break;
            case GameStateChange::NextLevelPart1:
                LevelCredited();
                _dataSave.M_CommitChanges();
                break;
            case GameStateChange::Start:
                // A level is being played: nothing of a finished one may still be held.
                _dataSave.M_CommitChanges();
                break;
            default:
                break;
        }
    }) | addTo(_subscriptions);
    _bus.subscribe<Event_CollectCoin>([this](const Event_CollectCoin& message) {
        CoinsGained(message.m_GetCoin);
    }) | addTo(_subscriptions);
    _bus.subscribe<Event_RemoveVipDataChange>([this](const Event_RemoveVipDataChange&) {
        VipLevelDeclined();
    }) | addTo(_subscriptions);
}

void Module_DataActing::LevelCredited() {
    if (_dataInGame.IsVip.value()) {
        // The VIP level comes next. The running counters stay until it is played or declined, but a
        // run that ends now resumes at the following regular level.
        _levelFacade.M_AddVipLevel();
        _bus.publish(Event_AnalyseLevel{});
        _dataSave.M_PreSaveLevel();
        return;
    }
    _dataSave.Level = SafeIncrement(_dataSave.Level.value());
    _dataSave.ShowLevel = SafeIncrement(_dataSave.ShowLevel.value());
    _unlockObjFacade.M_AddUnlockPercent();
    _bus.publish(Event_AnalyseLevel{});
}

void Module_DataActing::CoinsGained(int coins) {
    // Kept within the saved integer: a damaged save near the limit must not wrap round to a debt.
    const long long sum = static_cast<long long>(_dataSave.Coin.value()) + coins;
    _dataSave.Coin = static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Module_DataActing::VipLevelDeclined() {
    // The counter and the unlock progress move on together or not at all.
    const bool held = _dataSave.M_HoldChanges();
    _dataSave.Level = SafeIncrement(_dataSave.Level.value());
    _unlockObjFacade.M_AddUnlockPercent();
    _dataInGame.IsVip = false;
    if (held) _dataSave.M_CommitChanges();
    _bus.publish(Event_AnalyseLevel{});
}

}  // namespace atelier
