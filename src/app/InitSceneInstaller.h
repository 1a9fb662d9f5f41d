#pragma once
#include <functional>
#include <memory>

#include "ads/Module_Ads.h"
#include "ads/SDK_Max.h"
#include "app/AdsPrivacyConsent.h"
#include "app/GameManager.h"
#include "app/Module_DataActing.h"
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
#include "meta/FurnitureConfigRead.h"
#include "meta/FurnitureFacade.h"
#include "meta/FurnitureInitialization.h"
#include "meta/Module_SpecialEvent.h"
#include "meta/StoreFacade.h"
#include "meta/UnlockObjConfigRead.h"
#include "meta/UnlockObjFacade.h"
#include "platform/ads/ad_profile.h"
#include "platform/ads/simulated_mediation.h"
#include "platform/engine/service_lifecycle.h"
#include "platform/resources/resources.h"
#include "platform/scene/object_ref.h"
#include "save/Module_DataSave.h"
#include "save/Module_PlayerPrefs.h"
#include "shared/Module_DataInGame.h"
#include "steps/StepKinds.h"

namespace atelier {

class Camera;
class Engine;
class ModelView;
class IKeyValueStore;
class IOutfitPhoto;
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
    std::unique_ptr<UnlockObjConfigRead> unlockObjConfigRead;
    std::unique_ptr<FurnitureConfigRead> furnitureConfigRead;
    std::unique_ptr<Module_UIActing> uiActing;
    std::unique_ptr<Module_DataActing> dataActing;
    std::unique_ptr<LevelFacade> levelFacade;
    std::unique_ptr<Module_IdConvertResName> idConvertResName;
    std::unique_ptr<UnlockObjFacade> unlockObjFacade;
    std::unique_ptr<StoreFacade> storeFacade;
    std::unique_ptr<FurnitureInitialization> furnitureInitialization;
    std::unique_ptr<FurnitureFacade> furnitureFacade;
    std::unique_ptr<Module_SpecialEvent> specialEvent;
    std::unique_ptr<Module_Sound> sound;
    std::unique_ptr<LevelShowIndex> levelShowIndex;
    std::unique_ptr<Module_Material> material;
    // The desktop's mediation service, which SDK_Max drives; made before the services, kept after them.
    std::unique_ptr<SimulatedMediation> mediation;
    std::unique_ptr<Module_Ads> ads;
    // The settings screen's privacy button, through the ads service.
    std::unique_ptr<AdsPrivacyConsent> privacyConsent;
    // The analytics reporters
    std::unique_ptr<SDK_Max> sdkMax;
    // The debug tool

    // The step kinds: the playing screen's choice rows, the bot's ways of playing, and the play scene's
    // states and constructions.
    std::unique_ptr<StepKinds> stepKinds;

    // The stage's main camera, for first-scene screens that look at the stage (the tutorial hand); set by
    // the main scene's installer, empty before.
    Ref<Camera> mainCamera;
    // The level's model (slot 0 of the model facade), for the screens that keep clear of her face; set by
    // the main scene's installer, empty before.
    std::function<Ref<ModelView>()> levelModel;
    // The outfit photo and its camera, for the success screen; set by the main scene's installer, empty
    // before.
    IOutfitPhoto* screenshot = nullptr;
    Ref<Camera> screenshotCamera;
};

// Explicit initialisation order of the first three services; all others initialise at 0, in binding order.
inline constexpr int kGameManagerOrder = -100;
inline constexpr int kSceneChangeOrder = -95;
inline constexpr int kInitOrder = -90;

// Builds the first scene's services and registers what they implement. The saved values live in `store`;
// `documents` are the checked documents of the data folder; `ads` is how the simulated ad service behaves.
std::unique_ptr<InitSceneServices> InstallInitScene(Engine& engine, const GameSettingsInstaller& settings,
                                                    IKeyValueStore& store, const GameDocuments& documents,
                                                    const AdProfile& ads = {});

// The rewarded ad unit the simulated service serves.
inline constexpr const char* kRewardedAdUnitId = "5e1a3c7b9d2f4a60";

}  // namespace atelier
