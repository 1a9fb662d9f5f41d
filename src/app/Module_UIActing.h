#pragma once
#include "app/settings/Module_SceneIndex.h"
#include "platform/core/disposable.h"
#include "platform/engine/lifecycle.h"

namespace atelier {

class EventBus;
class PanelManager;

// Opens and closes the screens as the game moves on. Its handlers run before those of every other
// service, because it subscribes first.
class Module_UIActing : public IInitializable {
  public:
    Module_UIActing(EventBus& bus, PanelManager& panels, const Module_SceneIndex& sceneIndex);
    void Initialize() override;

  private:
    EventBus& _bus;
    PanelManager& _panels;
    const Module_SceneIndex& _sceneIndex;
    CompositeDisposable _subscriptions;
};

}  // namespace atelier
