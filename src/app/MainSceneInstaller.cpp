#include "app/MainSceneInstaller.h"

#include "app/InitSceneInstaller.h"
#include "level/states/PlayProcessState_Pendant.h"
#include "level/states/PlayProcessState_Show.h"
#include "level/states/TransitionStates.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"

namespace atelier {

std::unique_ptr<MainSceneServices> InstallMainScene(Engine& engine, const GameSettingsInstaller& settings,
                                                    InitSceneServices& initScene) {
    auto s = std::make_unique<MainSceneServices>();
    EventBus& bus = engine.bus();
    ServiceLifecycle& life = s->lifecycle;
    LevelFacade& levelFacade = *initScene.levelFacade;

    s->stage = BuildMainStage(engine.scene(), *initScene.resources);
    initScene.mainCamera = s->stage.mainCamera;
    s->virtualCamera = std::make_unique<Module_VirtualCamera>(bus, engine.pointer(), *s->stage.virtualCameras,
                                                              *s->stage.brain);
    life.bind(*s->virtualCamera);

    s->modelFacade = std::make_unique<ModelFacade>(bus);
    life.bind(*s->modelFacade);
    s->modelCreate = std::make_unique<ModelCreate>(bus, engine.scene(), *initScene.resources, *s->modelFacade,
                                                   s->stage.charactersPoint, engine.clock(), engine.audio());
    life.bind(*s->modelCreate);

    s->levelManager = std::make_unique<LevelManager>(bus, engine.timers(), levelFacade);
    life.bind(*s->levelManager);

    // Input state is plain and bound later, but the Pendant factory needs it now.
    s->inputState = std::make_unique<PlayerInputState>();

    // One factory per step kind, in the kinds' order. An empty slot is a kind the game refuses.
    PlayProcessStateFactory::Factories factories;
    // The pendant looks through the stage's main camera.
    auto mainCamera = [camera = s->stage.mainCamera]() -> Camera* { return camera.get(); };
    factories._pendantFactory = std::make_unique<PlayProcessState_Pendant::Factory>(
        bus, levelFacade, *s->inputState, settings.m_PlayProcessSettings.pendantSettings, engine.physics(),
        mainCamera);
    factories._showFactory = std::make_unique<PlayProcessState_Show::Factory>(bus, levelFacade);
    factories._startFactory = std::make_unique<PlayProcessState_Start::Factory>(bus);
    factories._endFactory = std::make_unique<PlayProcessState_End::Factory>(bus);
    factories._changingFactory = std::make_unique<PlayProcessState_Changing::Factory>(bus);
    s->stateFactory = std::make_unique<PlayProcessStateFactory>(std::move(factories));

    s->controller = std::make_unique<Module_Controller>(*s->stateFactory, engine.timers(), engine.trace());
    life.bind(*s->controller);
    s->inputHandler = std::make_unique<PlayerInputHandler>(*s->inputState, engine.pointer());
    life.bind(*s->inputHandler);

    s->effectTime = std::make_unique<EffectTimeBinding>(engine.clock(), engine.random());
    s->effect = std::make_unique<Module_Effect>(
        Module_Effect::Services{bus, engine.routines(), engine.timers(), engine.panels(), engine.audio(),
                                engine.random(), engine.scene(), *initScene.resources},
        *initScene.dataSave, s->stage.effects);
    life.bind(*s->effect);

    s->screenshot = std::make_unique<Module_Screenshot>(levelFacade, engine.graphics());
    s->light = std::make_unique<Module_Light>(levelFacade, s->stage.mainLight);
    s->gameSceneInit = std::make_unique<Module_GameSceneInit>(engine.timers(), bus);
    life.bind(*s->gameSceneInit);
    return s;
}

}  // namespace atelier
