#include "app/InitSceneInstaller.h"

#include "platform/engine/engine.h"
#include "screens/UIBlackMaskPanel.h"
#include "screens/UILoadingPanel.h"

namespace atelier {

std::unique_ptr<InitSceneServices> InstallInitScene(Engine& engine, const GameSettingsInstaller& settings) {
    auto s = std::make_unique<InitSceneServices>();
    EventBus& bus = engine.bus();
    ServiceLifecycle& life = s->lifecycle;

    s->gameManager = std::make_unique<GameManager>(engine.clock());
    life.bind(*s->gameManager, kGameManagerOrder);
    s->init = std::make_unique<Module_Init>(engine.timers(), bus, engine.panels());
    life.bind(*s->init, kInitOrder);
    s->dataInGame = std::make_unique<Module_DataInGame>(bus, s->savedLevel);
    life.bind(*s->dataInGame);
    s->sceneChange = std::make_unique<Module_SceneChange>(bus, engine.routines(), engine.scenes(),
                                                          engine.panels(), engine.tweens());
    life.bind(*s->sceneChange, kSceneChangeOrder);
    s->sdkInit = std::make_unique<Module_SDKInit>();
    life.bind(*s->sdkInit);
    s->uiActing = std::make_unique<Module_UIActing>(bus, engine.panels(), settings.m_SceneIndexSetttings);
    life.bind(*s->uiActing);
    s->levelFacade = std::make_unique<LevelFacade>();

    // The screens of start-up.
    engine.panels().registerPanel(UILoadingPanel::kName,
                                  [&bus] { return std::make_unique<UILoadingPanel>(bus); });
    engine.panels().registerPanel(UIBlackMaskPanel::kName,
                                  [] { return std::make_unique<UIBlackMaskPanel>(); });
    return s;
}

}  // namespace atelier
