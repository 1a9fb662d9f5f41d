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
#include "feedback/Module_Material.h"
#include "feedback/Module_Sound.h"
#include "feedback/Module_Vibration.h"
#include "level/GameConfigRead.h"
#include "level/LevelFacade.h"
#include "level/LevelShowIndex.h"
#include "level/Module_AtlasLoader.h"
#include "level/Module_IdConvertResName.h"
#include "platform/engine/service_lifecycle.h"
#include "platform/resources/resources.h"
#include "save/Module_DataSave.h"
#include "save/Module_PlayerPrefs.h"

namespace atelier {

class Engine;
class IKeyValueStore;
struct GameDocuments;

// The services that live for the whole run, created with the first scene. Members are in binding order;
// services that are not built yet join the list at their place.
struct InitSceneServices {
    ServiceLifecycle lifecycle;
    // The game's assets by name, for both scenes; it outlives every service that loads from it.
    std::unique_ptr<Resources> resources;

    std::unique_ptr<GameManager> gameManager;
    std::unique_ptr<Module_Init> init;
    std::unique_ptr<Module_PlayerPrefs> playerPrefs;
    std::unique_ptr<Module_DataSave> dataSave;
    std::unique_ptr<Module_DataInGame> dataInGame;
    std::unique_ptr<Module_AtlasLoader> atlasLoader;
    std::unique_ptr<Module_SceneChange> sceneChange;
    std::unique_ptr<Module_SDKInit> sdkInit;
    std::unique_ptr<Module_Vibration> vibration;
    std::unique_ptr<GameConfigRead> gameConfigRead;
    // UnlockObjConfigRead, FurnitureConfigRead
    std::unique_ptr<Module_UIActing> uiActing;
    // Module_DataActing
    std::unique_ptr<LevelFacade> levelFacade;
    std::unique_ptr<Module_IdConvertResName> idConvertResName;
    // UnlockObjFacade, StoreFacade, FurnitureInitialization, FurnitureFacade,
    // Module_SpecialEvent
    std::unique_ptr<Module_Sound> sound;
    std::unique_ptr<LevelShowIndex> levelShowIndex;
    std::unique_ptr<Module_Material> material;
    // Module_Ads, the analytics reporters and SDK_Max, the debug tool.
};

// Explicit initialisation order of the first three services; all others initialise at 0, in binding order.
inline constexpr int kGameManagerOrder = -100;
inline constexpr int kSceneChangeOrder = -95;
inline constexpr int kInitOrder = -90;

// Builds the first scene's services and registers what they implement. The saved values live in `store`;
// `documents` are the checked documents of the data folder.
std::unique_ptr<InitSceneServices> InstallInitScene(Engine& engine, const GameSettingsInstaller& settings,
                                                    IKeyValueStore& store, const GameDocuments& documents);

}  // namespace atelier
