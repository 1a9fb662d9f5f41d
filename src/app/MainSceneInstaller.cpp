#include "app/MainSceneInstaller.h"

#include "app/InitSceneInstaller.h"
#include "level/states/PlayProcessState_Pendant.h"
#include "level/states/PlayProcessState_Show.h"
#include "level/states/TransitionStates.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "steps/makeup/PlayProcessState_Makeup.h"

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
    // The step machine is made further down; level construction looks it up when it starts a step.
    s->levelCreate = std::make_unique<LevelCreate>(
        LevelCreate::Services{bus, engine.scene(), *initScene.resources, engine.routines(), engine.tweens(),
                              engine.audio()},
        levelFacade, *s->modelFacade, s->stage.roomFacade,
        [services = s.get()] { return services->controller.get(); }, s->stage.controlObjs);
    life.bind(*s->levelCreate);
    s->roomCreate = std::make_unique<RoomCreate>(engine.scene(), *initScene.resources);
    life.bind(*s->roomCreate);
    if (RoomFacade* rooms = s->stage.roomFacade.get()) {
        rooms->Construct(*s->roomCreate, engine.timers());
        life.bind(*rooms);
    }

    // Input state is plain and bound later, but the Pendant factory needs it now.
    s->inputState = std::make_unique<PlayerInputState>();

    // One factory per step kind, in the kinds' order. An empty slot is a kind the game refuses.
    PlayProcessStateFactory::Factories factories;
    // The pendant looks through the stage's main camera.
    auto mainCamera = [camera = s->stage.mainCamera]() -> Camera* { return camera.get(); };
    factories._pendantFactory = std::make_unique<PlayProcessState_Pendant::Factory>(
        bus, levelFacade, *s->inputState, settings.m_PlayProcessSettings.pendantSettings, engine.physics(),
        mainCamera);
    // The effects service comes later; the makeup step looks it up when it ends.
    factories._makeupFactory = std::make_unique<PlayProcessState_Makeup::Factory>(
        PlayProcessState_Makeup::Services{bus, engine.scene(), *initScene.resources, engine.tweens()},
        settings.m_PlayProcessSettings.makeupSettings, levelFacade, *s->modelFacade, *initScene.dataInGame,
        [services = s.get()] { return services->effect.get(); });
    factories._showFactory = std::make_unique<PlayProcessState_Show::Factory>(bus, levelFacade);
    factories._startFactory = std::make_unique<PlayProcessState_Start::Factory>(bus);
    factories._endFactory = std::make_unique<PlayProcessState_End::Factory>(bus);
    factories._changingFactory = std::make_unique<PlayProcessState_Changing::Factory>(bus);
    s->stateFactory = std::make_unique<PlayProcessStateFactory>(std::move(factories));

    s->controller = std::make_unique<Module_Controller>(*s->stateFactory, engine.timers(), engine.trace());
    life.bind(*s->controller);
    s->inputHandler = std::make_unique<PlayerInputHandler>(*s->inputState, engine.pointer());
    life.bind(*s->inputHandler);

    s->effect = std::make_unique<Module_Effect>(
        Module_Effect::Services{bus, engine.routines(), engine.timers(), engine.panels(), engine.audio(),
                                engine.random(), engine.scene(), *initScene.resources},
        *initScene.dataSave, s->stage.effects);
    s->screenshot = std::make_unique<Module_Screenshot>(levelFacade, engine.graphics());
    initScene.screenshot = s->screenshot.get();
    initScene.screenshotCamera = s->stage.screenshotCamera;
    s->light = std::make_unique<Module_Light>(levelFacade, s->stage.mainLight);

    // The stage director plays the effects and turns the light, so those are built first; it is bound
    // before the effects all the same.
    s->stageActing = std::make_unique<Module_StageActing>(
        Module_StageActing::Services{bus, engine.routines(), engine.timers(), engine.tweens(), engine.random(),
                                     engine.scene(), *initScene.resources},
        *s->levelManager, *s->levelCreate, *s->modelFacade, *initScene.dataInGame, *s->controller, *s->effect,
        settings.m_GameMainSettings, *s->light, levelFacade, *initScene.specialEvent, s->stage.modelParent);
    life.bind(*s->stageActing);
    life.bind(*s->effect);
    s->gameSceneInit = std::make_unique<Module_GameSceneInit>(engine.timers(), bus);
    life.bind(*s->gameSceneInit);
    return s;
}

}  // namespace atelier
