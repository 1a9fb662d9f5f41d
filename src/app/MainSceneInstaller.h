#pragma once
#include <memory>

#include "app/MainStage.h"
#include "app/Module_GameSceneInit.h"
#include "app/Module_StageActing.h"
#include "app/settings/GameSettingsInstaller.h"
#include "character/ModelCreate.h"
#include "character/ModelFacade.h"
#include "feedback/FurnitureCameraWalk.h"
#include "feedback/Module_Effect.h"
#include "feedback/Module_Light.h"
#include "feedback/Module_Screenshot.h"
#include "feedback/Module_VirtualCamera.h"
#include "level/LevelCreate.h"
#include "level/LevelManager.h"
#include "level/Module_Controller.h"
#include "level/PlayProcessStateFactory.h"
#include "level/PlayerInputHandler.h"
#include "level/PlayerInputState.h"
#include "level/RoomCreate.h"
#include "level/StepConstructions.h"
#include "meta/FurnitureCreate.h"
#include "platform/engine/service_lifecycle.h"
#include "steps/cut/TimeLineFacade.h"

namespace atelier {

class Engine;
struct InitSceneServices;

// The services of play, created when the main scene activates. Members are in binding order; services
// that are not built yet join the list at their place.
struct MainSceneServices {
    ServiceLifecycle lifecycle;
    // The stage and its named objects, built before any service is.
    MainStage stage;

    // The debug tool; the step facades.
    std::unique_ptr<TimeLineFacade> timeLineFacade;
    std::unique_ptr<Module_VirtualCamera> virtualCamera;
    std::unique_ptr<ModelFacade> modelFacade;
    std::unique_ptr<ModelCreate> modelCreate;
    std::unique_ptr<LevelManager> levelManager;
    std::unique_ptr<LevelCreate> levelCreate;
    // The stage's RoomFacade is bound right after the room builder.
    std::unique_ptr<RoomCreate> roomCreate;
    std::unique_ptr<FurnitureCreate> furnitureCreate;
    std::unique_ptr<PlayProcessStateFactory> stateFactory;
    // Each step kind's branch of level construction.
    std::unique_ptr<StepConstructions> stepConstructions;
    // The view factories.
    std::unique_ptr<Module_Controller> controller;
    std::unique_ptr<PlayerInputState> inputState;
    std::unique_ptr<PlayerInputHandler> inputHandler;
    std::unique_ptr<Module_StageActing> stageActing;
    std::unique_ptr<Module_Effect> effect;
    std::unique_ptr<Module_Screenshot> screenshot;
    std::unique_ptr<Module_Light> light;
    std::unique_ptr<FurnitureCameraWalk> furnitureCameraWalk;
    std::unique_ptr<Module_GameSceneInit> gameSceneInit;
};

// Builds the main scene's services (they may use the first scene's) and registers what they implement.
std::unique_ptr<MainSceneServices> InstallMainScene(Engine& engine, const GameSettingsInstaller& settings,
                                                    InitSceneServices& initScene);

}  // namespace atelier
