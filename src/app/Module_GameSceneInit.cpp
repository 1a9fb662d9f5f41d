/*
 * Logs the start and sets one timer that, kMainSceneDelay later, publishes InitMainScene, the
 * state on which the stage sets up the first level and its model.
 */
#include "app/Module_GameSceneInit.h"

#include <spdlog/spdlog.h>

#include "platform/core/event_bus.h"
#include "platform/time/timer_scheduler.h"
#include "shared/events/GameFlowEvents.h"

namespace atelier {

void Module_GameSceneInit::Initialize() {
    spdlog::info("游戏开始");
    _timers.after(kMainSceneDelay, [this] {
        spdlog::info("正式开始");
        Event_GameStateChange message;
        message._GameStateChange = GameStateChange::InitMainScene;
        _bus.publish(message);
    }) | addTo(_disposables);
}

}  // namespace atelier
