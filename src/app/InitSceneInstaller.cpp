#include "app/InitSceneInstaller.h"

#include "app/StepKindsInstaller.h"

#include "app/GameDocuments.h"
#include "app/LevelTargetLooks.h"
#include "components/ModelView.h"
#include "content/GameContent.h"
#include "content/sounds/game_sounds.h"
#include "content/sprites/ui_sprites.h"
#include "platform/engine/engine.h"
#include "screens/UIBlackMaskPanel.h"
#include "screens/UIDayRewardPanel.h"
#include "screens/UIEffectPanel.h"
#include "screens/UIFurniturePanel.h"
#include "screens/UILoadingPanel.h"
#include "screens/UILotteryPanel.h"
#include "screens/UIModelsTakeObjPanel.h"
#include "screens/UIPermanentPanel.h"
#include "screens/UIPlayingPanel.h"
#include "screens/UISettingsPanel.h"
#include "screens/UIStartPanel.h"
#include "screens/UIStorePanel.h"
#include "screens/UISuccessPanel.h"
#include "screens/UITutorialsPanel.h"
#include "screens/UIUnlockPanel.h"
#include "screens/UIUnlockSuccessPanel.h"

namespace atelier {

namespace {

// The content the first scene's screens draw, and the screens themselves, made when first opened.
void RegisterInitScenePanels(Engine& engine, InitSceneServices& s, const GameDocuments& documents) {
    // The game's sounds, built when first played.
    registerGameSounds(engine.audio().clips());
    // The UI's pictures ("SpriteAtlas_UI"), drawn when first asked for; each level's target shows what it makes.
    content::RegisterUiAtlas(engine.panels().atlases(), LevelTargetLooksOf(documents.gameConfig));

    // The screens of start-up.
    engine.panels().registerPanel(UILoadingPanel::kName, [&engine] {
        return std::make_unique<UILoadingPanel>(engine.bus(), engine.panels().atlases());
    });
    engine.panels().registerPanel(UIBlackMaskPanel::kName, [&engine] {
        return std::make_unique<UIBlackMaskPanel>(engine.routines(), engine.tweens());
    });
    // The small panels of the UI flow.
    InitSceneServices* services = &s;
    engine.panels().registerPanel(UIPermanentPanel::kName, [&engine, services] {
        return std::make_unique<UIPermanentPanel>(*services->dataSave, engine.tweens(),
                                                  engine.panels().atlases());
    });
    engine.panels().registerPanel(UIEffectPanel::kName, [&engine, services] {
        // The praise words keep off the face of the model being dressed.
        return std::make_unique<UIEffectPanel>(
            *services->resources, engine.random(), &engine.panels().canvas(),
            [services]() -> std::optional<ScreenBox> {
                Camera* camera = services->mainCamera.get();
                ModelView* model = services->levelModel ? services->levelModel().get() : nullptr;
                if (!camera || !model) return std::nullopt;
                return HeadOnScreen(*model, *camera);
            });
    });
    engine.panels().registerPanel(UITutorialsPanel::kName, [&engine, services] {
        // The hand points at the stage through its main camera, once the main scene has built it.
        return std::make_unique<UITutorialsPanel>(engine.routines(), engine.tweens(),
                                                  engine.panels().atlases(), engine.panels().canvas(),
                                                  [services] { return services->mainCamera.get(); });
    });
    engine.panels().registerPanel(UISettingsPanel::kName, [&engine, services] {
        // The privacy button asks the ads service.
        return std::make_unique<UISettingsPanel>(*services->dataSave, engine.audio(), engine.routines(),
                                                 engine.tweens(), engine.panels().atlases(),
                                                 services->privacyConsent.get());
    });
    // The start and playing screens.
    engine.panels().registerPanel(UIStartPanel::kName, [&engine, services] {
        return std::make_unique<UIStartPanel>(engine, *services->dataSave, *services->levelShowIndex,
                                              *services->levelFacade, *services->dataInGame,
                                              [services] { return services->mainCamera.get(); });
    });
    engine.panels().registerPanel(UIPlayingPanel::kName, [&engine, services] {
        return std::make_unique<UIPlayingPanel>(engine, *services->levelFacade, *services->dataInGame,
                                                *services->resources, *services->stepKinds);
    });
    // The store: the collection, and where a newly earned object flies.
    engine.panels().registerPanel(UIStorePanel::kName, [&engine, services] {
        return std::make_unique<UIStorePanel>(engine, *services->storeFacade, *services->idConvertResName);
    });
    // The unlock screen offers the object the bar completed; the notice shows one won elsewhere.
    engine.panels().registerPanel(UIUnlockPanel::kName, [&engine, services] {
        return std::make_unique<UIUnlockPanel>(engine, *services->resources, *services->levelShowIndex,
                                               *services->levelFacade, *services->unlockObjFacade,
                                               *services->specialEvent);
    });
    engine.panels().registerPanel(UIUnlockSuccessPanel::kName,
                                  [&engine] { return std::make_unique<UIUnlockSuccessPanel>(engine); });
    // The shop room's screen.
    engine.panels().registerPanel(UIFurniturePanel::kName, [&engine, services] {
        return std::make_unique<UIFurniturePanel>(UIFurniturePanel::Services{
            engine.bus(), engine.routines(), engine.timers(), engine.tweens(), engine.audio(),
            engine.panels().atlases(), *services->dataSave, *services->furnitureFacade});
    });
    // The success screen photographs the stage through the play scene's photo service, once it is up.
    engine.panels().registerPanel(UISuccessPanel::kName, [&engine, services] {
        return std::make_unique<UISuccessPanel>(
            engine, *services->dataInGame, *services->levelFacade, *services->levelShowIndex,
            *services->unlockObjFacade, *services->specialEvent, [services] { return services->screenshot; },
            [services] { return services->screenshotCamera.get(); });
    });
    // The screens after a level's reward: the big-level reward and the lottery.
    engine.panels().registerPanel(UIDayRewardPanel::kName, [&engine, services] {
        return std::make_unique<UIDayRewardPanel>(engine, *services->levelFacade, *services->specialEvent,
                                                  *services->resources);
    });
    engine.panels().registerPanel(UILotteryPanel::kName, [&engine, services] {
        return std::make_unique<UILotteryPanel>(engine, *services->levelFacade, *services->specialEvent,
                                                *services->unlockObjFacade);
    });
    // The salesman's offer.
    engine.panels().registerPanel(UIModelsTakeObjPanel::kName, [&engine, services] {
        return std::make_unique<UIModelsTakeObjPanel>(engine, *services->levelFacade, *services->unlockObjFacade);
    });
}

}  // namespace

std::unique_ptr<InitSceneServices> InstallInitScene(Engine& engine, const GameSettingsInstaller& settings,
                                                    IKeyValueStore& store, const GameDocuments& documents,
                                                    const AdProfile& ads) {
    auto s = std::make_unique<InitSceneServices>();
    EventBus& bus = engine.bus();
    ServiceLifecycle& life = s->lifecycle;

    // The game's content, plus the UI atlas, which the panels' library draws: an atlas asked for by tag
    // is the same one the panels show.
    auto registry = std::make_shared<ContentRegistry>(*GameContent());
    registry->addSpriteAtlas(content::kUiAtlasName, [&engine](Resources&) {
        return engine.panels().atlases().load(content::kUiAtlasName);
    });
    s->resources = std::make_unique<Resources>(std::move(registry));
    s->stepKinds = InstallStepKinds(settings.m_PlayProcessSettings);

    s->gameManager = std::make_unique<GameManager>(engine.clock());
    life.bind(*s->gameManager, kGameManagerOrder);
    s->init = std::make_unique<Module_Init>(engine.timers(), bus, engine.panels());
    life.bind(*s->init, kInitOrder);
    s->playerPrefs = std::make_unique<Module_PlayerPrefs>(store);
    s->dataSave = std::make_unique<Module_DataSave>(*s->playerPrefs, settings.m_InitDataSettings);
    life.bind(*s->dataSave);
    s->dataInGame = std::make_unique<Module_DataInGame>(bus, *s->dataSave);
    life.bind(*s->dataInGame);
    s->atlasLoader = std::make_unique<Module_AtlasLoader>(*s->resources);
    life.bind(*s->atlasLoader);
    s->sceneChange = std::make_unique<Module_SceneChange>(bus, engine.routines(), engine.scenes(),
                                                          engine.panels(), engine.tweens());
    life.bind(*s->sceneChange, kSceneChangeOrder);
    s->sdkInit = std::make_unique<Module_SDKInit>();
    life.bind(*s->sdkInit);
    s->vibration = std::make_unique<Module_Vibration>(bus, *s->dataSave, engine.haptics());
    life.bind(*s->vibration);
    s->gameConfigRead = std::make_unique<GameConfigRead>(documents.gameConfig);
    life.bind(*s->gameConfigRead);
    s->unlockObjConfigRead = std::make_unique<UnlockObjConfigRead>(documents.unlockObjs);
    life.bind(*s->unlockObjConfigRead);
    s->furnitureConfigRead = std::make_unique<FurnitureConfigRead>(documents.furniture);
    life.bind(*s->furnitureConfigRead);
    s->uiActing = std::make_unique<Module_UIActing>(bus, engine.panels(), settings.m_SceneIndexSetttings,
                                                    *s->dataInGame, engine.routines(), engine.tweens(),
                                                    engine.audio(), engine.random());
    life.bind(*s->uiActing);
    // Progress accounting works on the level state and the unlock queues, so those are made first; the
    // queues' facade still initialises at its own place, after the accounting.
    s->levelFacade = std::make_unique<LevelFacade>(*s->dataSave, *s->dataInGame, *s->gameConfigRead);
    s->idConvertResName = std::make_unique<Module_IdConvertResName>(engine.random());
    s->unlockObjFacade = std::make_unique<UnlockObjFacade>(*s->dataSave, *s->unlockObjConfigRead,
                                                           *s->idConvertResName, *s->levelFacade);
    s->dataActing = std::make_unique<Module_DataActing>(bus, *s->dataInGame, *s->dataSave,
                                                        *s->unlockObjFacade, *s->levelFacade);
    life.bind(*s->dataActing);
    life.bind(*s->unlockObjFacade);
    s->storeFacade = std::make_unique<StoreFacade>(*s->dataSave);  // plain: reads the saved lists
    s->furnitureInitialization = std::make_unique<FurnitureInitialization>(*s->dataSave);
    life.bind(*s->furnitureInitialization);
    s->furnitureFacade = std::make_unique<FurnitureFacade>(bus, *s->dataSave, *s->furnitureConfigRead);
    life.bind(*s->furnitureFacade);
    s->specialEvent = std::make_unique<Module_SpecialEvent>(*s->levelFacade, *s->unlockObjFacade);
    s->unlockObjFacade->Construct(*s->specialEvent);
    s->sound = std::make_unique<Module_Sound>(*s->dataSave, engine.audio());
    life.bind(*s->sound);
    s->levelShowIndex = std::make_unique<LevelShowIndex>(*s->dataSave);
    life.bind(*s->levelShowIndex);
    s->material = std::make_unique<Module_Material>();  // plain: nothing to initialise
    s->mediation =
        std::make_unique<SimulatedMediation>(engine.clock(), engine.timers(), &engine.panels(), ads);
    s->sdkMax = std::make_unique<SDK_Max>(*s->mediation, bus, engine.timers(), engine.clock(), engine.audio(),
                                          kRewardedAdUnitId);
    s->ads = std::make_unique<Module_Ads>(bus, engine.timers(), *s->sdkMax);
    s->privacyConsent = std::make_unique<AdsPrivacyConsent>(*s->ads);
    life.bind(*s->ads);
    life.bind(*s->sdkMax);

    RegisterInitScenePanels(engine, *s, documents);
    return s;
}

}  // namespace atelier
