#include "app/MainSceneInstaller.h"

#include "app/InitSceneInstaller.h"
#include "level/states/PlayProcessState_Pendant.h"
#include "level/states/PlayProcessState_Show.h"
#include "level/states/TransitionStates.h"
#include "platform/engine/engine.h"

namespace atelier {

std::unique_ptr<MainSceneServices> InstallMainScene(Engine& engine, const GameSettingsInstaller& settings,
                                                    InitSceneServices& initScene) {
    auto s = std::make_unique<MainSceneServices>();
    EventBus& bus = engine.bus();
    ServiceLifecycle& life = s->lifecycle;
    LevelFacade& levelFacade = *initScene.levelFacade;

    // Input state is plain and bound later, but the Pendant factory needs it now.
    s->inputState = std::make_unique<PlayerInputState>();

    // One factory per step kind, in the kinds' order. An empty slot is a kind the game refuses.
    PlayProcessStateFactory::Factories factories;
    factories._pendantFactory = std::make_unique<PlayProcessState_Pendant::Factory>(
        bus, levelFacade, *s->inputState, settings.m_PlayProcessSettings.pendantSettings);
    factories._showFactory = std::make_unique<PlayProcessState_Show::Factory>(bus, levelFacade);
    factories._startFactory = std::make_unique<PlayProcessState_Start::Factory>(bus);
    factories._endFactory = std::make_unique<PlayProcessState_End::Factory>(bus);
    factories._changingFactory = std::make_unique<PlayProcessState_Changing::Factory>(bus);
    s->stateFactory = std::make_unique<PlayProcessStateFactory>(std::move(factories));

    s->controller = std::make_unique<Module_Controller>(*s->stateFactory, engine.timers(), engine.trace());
    life.bind(*s->controller);
    s->inputHandler = std::make_unique<PlayerInputHandler>(*s->inputState, engine.pointer());
    life.bind(*s->inputHandler);

    s->gameSceneInit = std::make_unique<Module_GameSceneInit>(engine.timers(), bus);
    life.bind(*s->gameSceneInit);
    return s;
}

}  // namespace atelier
