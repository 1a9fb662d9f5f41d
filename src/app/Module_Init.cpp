#include "app/Module_Init.h"

#include "platform/core/event_bus.h"
#include "platform/time/timer_scheduler.h"
#include "platform/ui/panel_manager.h"
#include "shared/events/GameFlowEvents.h"

namespace atelier {

Module_Init::Module_Init(TimerScheduler& timers, EventBus& bus, PanelManager& panels)
    : _timers(timers), _bus(bus), _panels(panels) {}

void Module_Init::Initialize() {
    // Resources load by name from the content registry on demand; nothing to prepare for them here.
    _panels.setupRoot(UIRootSettings{});
    _timers.after(kLoadingSceneDelay, [this] {
        Event_GameStateChange message;
        message._GameStateChange = GameStateChange::InitLoadingScene;
        _bus.publish(message);
    }) | addTo(_disposables);
}

}  // namespace atelier
