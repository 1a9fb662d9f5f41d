#pragma once
#include <memory>

#include "app/GameManager.h"
#include "app/Module_DataInGame.h"
#include "app/Module_GameSceneInit.h"
#include "app/Module_Init.h"
#include "app/Module_SDKInit.h"
#include "app/Module_SceneChange.h"
#include "app/Module_UIActing.h"
#include "app/settings/GameSettingsInstaller.h"
#include "level/LevelFacade.h"
#include "platform/engine/service_lifecycle.h"
#include "save/ISavedLevelCounter.h"

namespace atelier {

class Engine;

// The services that live for the whole run, created with the first scene. Members are in binding order;
// services that are not built yet join the list at their place.
struct InitSceneServices {
    ServiceLifecycle lifecycle;
    InMemoryLevelCounter savedLevel;

    std::unique_ptr<GameManager> gameManager;
    std::unique_ptr<Module_Init> init;
    // Module_PlayerPrefs, Module_DataSave
    std::unique_ptr<Module_DataInGame> dataInGame;
    // Module_AtlasLoader
    std::unique_ptr<Module_SceneChange> sceneChange;
    std::unique_ptr<Module_SDKInit> sdkInit;
    // Module_Vibration; GameConfigRead, UnlockObjConfigRead, FurnitureConfigRead
    std::unique_ptr<Module_UIActing> uiActing;
    // Module_DataActing
    std::unique_ptr<LevelFacade> levelFacade;
    // Module_IdConvertResName, UnlockObjFacade, StoreFacade, FurnitureInitialization, FurnitureFacade,
    // Module_SpecialEvent, Module_Sound, LevelShowIndex, Module_Material, Module_Ads, the analytics
    // reporters and SDK_Max, the debug tool.
};

// Explicit initialisation order of the first three services; all others initialise at 0, in binding order.
inline constexpr int kGameManagerOrder = -100;
inline constexpr int kSceneChangeOrder = -95;
inline constexpr int kInitOrder = -90;

// Builds the first scene's services and registers what they implement.
std::unique_ptr<InitSceneServices> InstallInitScene(Engine& engine, const GameSettingsInstaller& settings);

}  // namespace atelier
