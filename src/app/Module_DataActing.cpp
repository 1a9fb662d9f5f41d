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

Module_DataActing::Module_DataActing(EventBus& bus, Module_DataInGame& dataInGame, Module_DataSave& dataSave,
                                     UnlockObjFacade& unlockObjFacade, LevelFacade& levelFacade)
    : _bus(bus),
      _dataInGame(dataInGame),
      _dataSave(dataSave),
      _unlockObjFacade(unlockObjFacade),
      _levelFacade(levelFacade) {}

void Module_DataActing::Initialize() {
    _bus.subscribe<Event_GameStateChange>([this](const Event_GameStateChange& message) {
        if (message._GameStateChange == GameStateChange::NextLevelPart1) LevelCredited();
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
    _dataSave.Level = _dataSave.Level.value() + 1;
    _dataSave.ShowLevel = _dataSave.ShowLevel.value() + 1;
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
    _dataSave.Level = _dataSave.Level.value() + 1;
    _unlockObjFacade.M_AddUnlockPercent();
    _dataInGame.IsVip = false;
    _bus.publish(Event_AnalyseLevel{});
}

}  // namespace atelier
