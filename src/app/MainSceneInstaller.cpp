/*
 * Builds the main scene's services around a freshly built stage and joins them to the first
 * scene's. Construction order follows what each constructor needs, while the order of the bind
 * calls sets the order of initialisation, so the two differ in places and neither can be
 * rearranged freely. Nothing is initialised here; the caller does that once the finished set is
 * returned. Along the way the first scene's services are given the camera, model and photo handles
 * that their screens look up later.
 */
#include "app/MainSceneInstaller.h"

#include "app/InitSceneInstaller.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "shared/records/CameraType.h"

namespace atelier {

std::unique_ptr<MainSceneServices> InstallMainScene(Engine& engine, const GameSettingsInstaller& settings,
                                                    InitSceneServices& initScene) {
    auto s = std::make_unique<MainSceneServices>();
    EventBus& bus = engine.bus();
    ServiceLifecycle& life = s->lifecycle;
    LevelFacade& levelFacade = *initScene.levelFacade;

    // The stage comes first because the services below take their cameras, parents and facades
    // from it.
    s->stage = BuildMainStage(engine.scene(), *initScene.resources);
    initScene.mainCamera = s->stage.mainCamera;
    s->timeLineFacade = std::make_unique<TimeLineFacade>(engine.scene());
    // The virtual cameras and the brain are dereferenced here without a check, so the stage must
    // provide both.
    s->virtualCamera = std::make_unique<Module_VirtualCamera>(bus, engine.pointer(), *s->stage.virtualCameras,
                                                              *s->stage.brain, &engine.panels().input());
    life.bind(*s->virtualCamera);

    s->modelFacade = std::make_unique<ModelFacade>(bus);
    // Slot 0 is read at each call, so a screen gets the model that is there at that moment, not
    // the one present at installation. The captured pointer is owned by this scene's services and
    // is valid only as long as they are.
    initScene.levelModel = [facade = s->modelFacade.get()] { return facade->m_Views[0]; };
    life.bind(*s->modelFacade);
    s->modelCreate = std::make_unique<ModelCreate>(bus, engine.scene(), *initScene.resources, *s->modelFacade,
                                                   s->stage.charactersPoint, engine.clock(), engine.audio());
    life.bind(*s->modelCreate);

    s->levelManager = std::make_unique<LevelManager>(bus, engine.timers(), levelFacade);
    life.bind(*s->levelManager);

    // Made before they are bound: the step kinds' states are given the effects, the input state and the
    // main camera, and level construction the step machine.
    s->inputState = std::make_unique<PlayerInputState>();
    s->effect = std::make_unique<Module_Effect>(
        Module_Effect::Services{bus, engine.routines(), engine.timers(), engine.panels(), engine.audio(),
                                engine.random(), engine.scene(), *initScene.resources},
        *initScene.dataSave, s->stage.effects);
    s->stateFactory = std::make_unique<PlayProcessStateFactory>();
    s->stepConstructions = std::make_unique<StepConstructions>();
    // The step kinds were made with the first scene but can be installed only now, when the stage,
    // model facade, input state and effects exist. The state factory and the constructions are
    // passed in here before the controller and level creation receive the same two objects.
    initScene.stepKinds->Install(StepServices{bus,
                                              engine.scene(),
                                              *initScene.resources,
                                              engine.tweens(),
                                              engine.physics(),
                                              levelFacade,
                                              *s->modelFacade,
                                              *initScene.dataInGame,
                                              *s->inputState,
                                              *s->effect,
                                              s->stage.mainCamera,
                                              engine.timers(),
                                              engine.routines(),
                                              engine.audio(),
                                              engine.clock(),
                                              *s->timeLineFacade,
                                              settings.m_LayerAndTagSettings.layerIndexSettings,
                                              s->stage.controlObjs,
                                              s->stage.brain,
                                              s->stage.tempCamera,
                                              s->stage.tempParent,
                                              s->stage.tempCameraParent,
                                              s->stage.virtualCameras},
                                 *s->stateFactory, *s->stepConstructions);
    // Made early because level creation takes it, but bound further down, so it initialises after
    // the level, room and furniture creators.
    s->controller = std::make_unique<Module_Controller>(*s->stateFactory, engine.timers(), engine.trace());

    s->levelCreate = std::make_unique<LevelCreate>(LevelCreate::Services{bus, engine.scene()}, levelFacade,
                                                   *s->modelFacade, s->stage.roomFacade, *s->controller,
                                                   *s->stepConstructions, s->stage.controlObjs);
    life.bind(*s->levelCreate);
    s->roomCreate = std::make_unique<RoomCreate>(engine.scene(), *initScene.resources);
    life.bind(*s->roomCreate);
    // The room facade belongs to the stage and may be absent, in which case it is neither
    // constructed nor bound. When present, it gets its room creator and timers before binding, so
    // they are in place when its initialisation runs.
    if (RoomFacade* rooms = s->stage.roomFacade.get()) {
        rooms->Construct(*s->roomCreate, engine.timers());
        life.bind(*rooms);
    }
    s->furnitureCreate = std::make_unique<FurnitureCreate>(
        FurnitureCreate::Services{engine.scene(), *initScene.resources, engine.routines(), engine.timers(),
                                  engine.tweens(), engine.audio()},
        *initScene.furnitureFacade, s->stage.roomFacade);
    life.bind(*s->furnitureCreate);

    life.bind(*s->controller);
    // Shares one input state with the step states installed above and the furniture camera walk
    // below; replacing it for one of them would cut that one off from the others.
    s->inputHandler =
        std::make_unique<PlayerInputHandler>(*s->inputState, engine.pointer(), &engine.panels().input());
    life.bind(*s->inputHandler);

    s->screenshot = std::make_unique<Module_Screenshot>(levelFacade, engine.graphics());
    // A plain pointer for the success screen, which asks for it through a getter; ownership stays
    // with this scene's services.
    initScene.screenshot = s->screenshot.get();
    initScene.screenshotCamera = s->stage.screenshotCamera;
    s->light = std::make_unique<Module_Light>(levelFacade, s->stage.mainLight);

    // The stage director plays the effects and turns the light, so those are built first; it is bound
    // before the effects all the same.
    s->stageActing = std::make_unique<Module_StageActing>(
        Module_StageActing::Services{bus, engine.routines(), engine.timers(), engine.tweens(),
                                     engine.random(), engine.scene(), *initScene.resources},
        *s->levelManager, *s->levelCreate, *s->modelFacade, *initScene.dataInGame, *s->controller, *s->effect,
        settings.m_GameMainSettings, *s->light, levelFacade, *initScene.specialEvent, s->stage.modelParent);
    life.bind(*s->stageActing);
    life.bind(*s->effect);
    // The shop room's camera: the furniture preset of the stage's virtual cameras.
    Ref<Transform> furnitureCamera;
    // The children of the virtual cameras are indexed by CameraType, so their order must match the
    // enum. The count has to exceed the index: an index of 4 needs at least five children. If the
    // cameras or that child are absent, the reference stays empty and the walk is still built with
    // it.
    if (Transform* cameras = s->stage.virtualCameras.get();
        cameras && cameras->childCount() > static_cast<std::size_t>(CameraType::UI_Furniture))
        furnitureCamera = Ref<Transform>(&cameras->child(static_cast<std::size_t>(CameraType::UI_Furniture)));
    s->furnitureCameraWalk = std::make_unique<FurnitureCameraWalk>(
        FurnitureCameraWalk::Services{bus, engine.timers(), engine.routines(), engine.tweens(),
                                      engine.clock()},
        *s->inputState, furnitureCamera);
    life.bind(*s->furnitureCameraWalk);
    // Bound last, so among services of equal order it initialises after all the others of this
    // scene.
    s->gameSceneInit = std::make_unique<Module_GameSceneInit>(engine.timers(), bus);
    life.bind(*s->gameSceneInit);
    return s;
}

}  // namespace atelier
