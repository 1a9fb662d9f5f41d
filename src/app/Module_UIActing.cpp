#include "app/Module_UIActing.h"

#include "app/events/GameFlowEvents.h"
#include "platform/core/event_bus.h"
#include "platform/ui/panel_manager.h"
#include "screens/UILoadingPanel.h"

namespace atelier {

Module_UIActing::Module_UIActing(EventBus& bus, PanelManager& panels, const Module_SceneIndex& sceneIndex)
    : _bus(bus), _panels(panels), _sceneIndex(sceneIndex) {}

void Module_UIActing::Initialize() {
    _bus.subscribe<Event_GameStateChange>([this](const Event_GameStateChange& message) {
        if (message._GameStateChange == GameStateChange::InitLoadingScene) {
            auto data = std::make_shared<UILoadingPanelData>();
            data->sceneIndex = _sceneIndex.MainScene;
            _panels.open(UILoadingPanel::kName, UILevel::Forward, data);
        }
    }) | addTo(_subscriptions);
}

}  // namespace atelier
