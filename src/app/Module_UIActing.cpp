/*
 * Turns game messages into screens: Initialize subscribes to the bus, and each handler either
 * works the panel manager at once or starts a routine when the change needs waits. Game states go
 * through OnGameStateChange, which swaps the start, playing and success screens. A coin gain first
 * puts a hold on the counter in the permanent panel, then CoinAnimationIE starts one CoinFlightIE
 * per coin, and each flight gives its share back through CoinLanded. Panels can close while a
 * routine waits, so they are looked up again by name after a wait instead of being kept.
 */
#include "app/Module_UIActing.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/audio/audio_service.h"
#include "platform/core/event_bus.h"
#include "platform/random/random_source.h"
#include "platform/routine/routine_runner.h"
#include "platform/scene/scene.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/panel_manager.h"
#include "screens/IStartPanel.h"
#include "screens/ISuccessCoinCounter.h"
#include "screens/UIBlackMaskPanel.h"
#include "screens/UIDayRewardPanelData.h"
#include "screens/UILoadingPanel.h"
#include "screens/UIPermanentPanel.h"
#include "screens/UIStorePanelData.h"
#include "screens/UITutorialsPanelData.h"
#include "screens/UIUnlockPanelData.h"
#include "screens/UIUnlockSuccessPanelData.h"
#include "shared/Module_DataInGame.h"
#include "shared/events/FeedbackEvents.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/MetaEvents.h"
#include "shared/events/StepEvents.h"

namespace atelier {
namespace {

// The screens of later work, by their panel names.
constexpr const char* kStartPanel = "UIStartPanel";
constexpr const char* kPlayingPanel = "UIPlayingPanel";
constexpr const char* kSuccessPanel = "UISuccessPanel";
constexpr const char* kUnlockPanel = "UIUnlockPanel";
constexpr const char* kUnlockSuccessPanel = "UIUnlockSuccessPanel";
constexpr const char* kDayRewardPanel = "UIDayRewardPanel";
constexpr const char* kStorePanel = "UIStorePanel";
constexpr const char* kFurniturePanel = "UIFurniturePanel";
constexpr const char* kLotteryPanel = "UILotteryPanel";
constexpr const char* kModelsTakePanel = "UIModelsTakeObjPanel";
constexpr const char* kTutorialsPanel = "UITutorialsPanel";
constexpr const char* kSettingsPanel = "UISettingsPanel";
constexpr const char* kEffectPanel = "UIEffectPanel";

}  // namespace

Module_UIActing::Module_UIActing(EventBus& bus, PanelManager& panels, const Module_SceneIndex& sceneIndex,
                                 Module_DataInGame& dataInGame, RoutineRunner& routines, TweenManager& tweens,
                                 AudioService& audio, RandomSource& random)
    : _bus(bus),
      _panels(panels),
      _sceneIndex(sceneIndex),
      _dataInGame(dataInGame),
      _routines(routines),
      _tweens(tweens),
      _audio(audio),
      _random(random),
      _running(routines) {}

// Meant to run once: a second call would subscribe every handler again, so one gain would hold the
// counter twice and fly two sets of coins.
void Module_UIActing::Initialize() {
    // The music is long to make: made while the game loads, ready when the start screen plays it.
    _audio.prepare(kBackgroundMusic);
    _bus.subscribe<Event_GameStateChange>([this](const Event_GameStateChange& message) {
        OnGameStateChange(message._GameStateChange);
    }) | addTo(_subscriptions);
    _bus.subscribe<Event_UnlockObjScreen>([this](const Event_UnlockObjScreen& message) {
        auto data = std::make_shared<UIUnlockPanelData>();
        data->m_UnlockSprite = message.m_Sprite;
        _panels.open(kUnlockPanel, UILevel::PopUI, data);
    }) | addTo(_subscriptions);
    _bus.subscribe<Event_BigLevelEnd>([this](const Event_BigLevelEnd& message) {
        // Set before the reward screen opens, so the flag already stands whenever that screen is
        // closed.
        _dataInGame.m_ShouldAutoOpenFurniturePanel = true;
        auto data = std::make_shared<UIDayRewardPanelData>();
        data->m_Day = message.m_BigLevel;
        _panels.open(kDayRewardPanel, UILevel::PopUI, data);
    }) | addTo(_subscriptions);
    _bus.subscribe<Event_CollectCoin>([this](const Event_CollectCoin& message) {
        // The counter waits for the coins; progress accounting saves the gain right after this.
        if (auto* permanent = _panels.get<UIPermanentPanel>(UIPermanentPanel::kName))
            permanent->M_HoldCounter(kCoinFlights);
        // The hold of kCoinFlights is paid back by exactly as many CoinLanded calls, whether the
        // coins fly or not. Change the number of flights and the hold together, or the counter's
        // shares no longer add up.
        Run(CoinAnimationIE(message.m_StartPos));
    }) | addTo(_subscriptions);
    _bus.subscribe<Event_UnlockSuccess>([this](const Event_UnlockSuccess& message) {
        auto data = std::make_shared<UIUnlockSuccessPanelData>();
        data->m_UnlockSprite = message.m_UnlockedSprite;
        _panels.open(kUnlockSuccessPanel, UILevel::PopUI, data);
    }) | addTo(_subscriptions);
    _bus.subscribe<Event_OpenTutorialsPanel>([this](const Event_OpenTutorialsPanel& message) {
        auto data = std::make_shared<UITutorialsPanelData>();
        data->m_StartPointWorld = message.m_StartPointWorld;
        data->m_EndPointWorld = message.m_EndPointWorld;
        _panels.open(kTutorialsPanel, UILevel::AnimationUnderPage, data);
    }) | addTo(_subscriptions);
    _bus.subscribe<Event_CloseTutorialsPanel>([this](const Event_CloseTutorialsPanel&) {
        _panels.close(kTutorialsPanel);
    }) | addTo(_subscriptions);
    _bus.subscribe<Event_UI_OpenStorePanel>([this](const Event_UI_OpenStorePanel& message) {
        // Until the store is part of the game, the screen that asked goes on as if it had closed at once.
        if (!_panels.isRegistered(kStorePanel)) {
            // The callback may be empty, so it is tested before the call.
            if (message.m_single.m_StorePanelClose) message.m_single.m_StorePanelClose();
            return;
        }
        auto data = std::make_shared<UIStorePanelData>();
        data->m_SingleUnlockObj = message.m_single;
        _panels.open(kStorePanel, UILevel::PopUI, data);
    }) | addTo(_subscriptions);
    _bus.subscribe<Event_UI_OpenFurniturePanel>([this](const Event_UI_OpenFurniturePanel&) {
        // Until the furniture room is part of the game, it closes as soon as the stage has turned to it.
        if (!_panels.isRegistered(kFurniturePanel)) {
            Run(CloseMissingFurniturePanelIE());
            return;
        }
        // The start screen is hidden here, not closed, so that the handler of the closing event
        // can still find it and bring it back.
        if (auto* start = dynamic_cast<IStartPanel*>(_panels.get(kStartPanel))) start->M_hidePanel();
        _panels.open(kFurniturePanel, UILevel::PopUI);
    }) | addTo(_subscriptions);
    _bus.subscribe<Event_UI_ClsoeFurniturePanel>([this](const Event_UI_ClsoeFurniturePanel&) {
        if (auto* start = dynamic_cast<IStartPanel*>(_panels.get(kStartPanel))) start->M_hide2ShowPanel();
    }) | addTo(_subscriptions);
    _bus.subscribe<Event_1Of3>([this](const Event_1Of3&) { _panels.open(kLotteryPanel, UILevel::Common); }) |
        addTo(_subscriptions);
    _bus.subscribe<Event_ModelsTakePanel>([this](const Event_ModelsTakePanel&) {
        // Until the offer screen is part of the game, the salesman goes as if it had been closed.
        if (!_panels.isRegistered(kModelsTakePanel)) {
            _bus.publish(Event_SalesmanOut{});
            return;
        }
        _panels.open(kModelsTakePanel, UILevel::Common);
    }) | addTo(_subscriptions);
    _bus.subscribe<Event_RemoveVipDataChange>([this](const Event_RemoveVipDataChange&) {
        // The VIP level was declined and the regular level comes: its start screen, with the level strip
        // the VIP offer did without, built afresh for the counters that have just moved on.
        if (!_panels.get(kStartPanel)) return;
        // Reached only while a start screen is open. ShowLevel is called without asking IsVip,
        // unlike in NextLevelPart2, because this message already means the regular level.
        _panels.close(kStartPanel);
        if (auto* start = dynamic_cast<IStartPanel*>(_panels.open(kStartPanel, UILevel::Common)))
            start->ShowLevel();
    }) | addTo(_subscriptions);
    _bus.subscribe<Event_UI_OpenSettingsPanel>([this](const Event_UI_OpenSettingsPanel&) {
        _panels.open(kSettingsPanel, UILevel::Guide);
    }) | addTo(_subscriptions);
}

// States that need delays start a routine; the others act before this returns. States not listed
// change no screen.
void Module_UIActing::OnGameStateChange(GameStateChange state) {
    switch (state) {
        case GameStateChange::InitLoadingScene: {
            auto data = std::make_shared<UILoadingPanelData>();
            data->sceneIndex = _sceneIndex.MainScene;
            _panels.open(UILoadingPanel::kName, UILevel::Forward, data);
            break;
        }
        case GameStateChange::InitMainScene:
            Run(InitMainSceneIE());
            break;
        case GameStateChange::Start:
            Run(StartIE());
            break;
        case GameStateChange::Success:
            Run(SuccessIE());
            break;
        case GameStateChange::NextLevelPart1:
            _panels.close(kSuccessPanel);
            break;
        case GameStateChange::NextLevelPart2: {
            // The cast gives null when the panel did not open or is of another type, so the level
            // numbers are skipped in that case too.
            auto* start = dynamic_cast<IStartPanel*>(_panels.open(kStartPanel, UILevel::Common));
            // A VIP level is entered from its own button: no level numbers for it.
            if (start && !_dataInGame.IsVip.value()) start->ShowLevel();
            break;
        }
        default:
            break;
    }
}

Routine Module_UIActing::InitMainSceneIE() {
    co_await seconds(0.2);
    _panels.open(UIPermanentPanel::kName, UILevel::Forward);
    if (auto* start = dynamic_cast<IStartPanel*>(_panels.open(kStartPanel, UILevel::Common)))
        start->ShowLevel();
    _panels.open(kEffectPanel, UILevel::AnimationUnderPage);
    _audio.playMusic(kBackgroundMusic, kBackgroundMusicVolume, true);
}

// The playing screen replaces the start screen before the first wait, and the mask flashes just
// after, over a change already made. The coin group hidden here comes back in SuccessIE.
Routine Module_UIActing::StartIE() {
    _panels.close(kStartPanel);
    _panels.open(kPlayingPanel, UILevel::Common);
    ShowCoinGroup(false);
    co_await seconds(0.01);
    if (auto* mask = _panels.open<UIBlackMaskPanel>(UIBlackMaskPanel::kName, UILevel::Common))
        mask->FlashEffect();
}

// The waits add up: the playing screen closes about 0.71 s after the success (0.5 + 0.21) and the
// success screen opens at about 0.91 s. NextLevelPart1 closes it again.
Routine Module_UIActing::SuccessIE() {
    co_await seconds(0.5);
    co_await seconds(0.21);
    _panels.close(kPlayingPanel);
    co_await seconds(0.2);
    _panels.open(kSuccessPanel, UILevel::Common);
    ShowCoinGroup(true);
}

void Module_UIActing::ShowCoinGroup(bool show) {
    if (auto* permanent = _panels.get<UIPermanentPanel>(UIPermanentPanel::kName))
        permanent->ShowCoinGroup(show);
}

// Picks the starting point in order: the position in the message, the coin text of an open success
// screen, the UI root, and the world origin if there is none of these. It is settled before the
// first wait, while the counter's position is read after it.
Routine Module_UIActing::CoinAnimationIE(std::optional<Vector3> startPos) {
    Vector3 start{0.0f};
    if (startPos) {
        start = *startPos;
    } else if (auto* counter = dynamic_cast<ISuccessCoinCounter*>(_panels.get(kSuccessPanel))) {
        start = counter->CoinTextWorldPosition();
    } else if (GameObject* root = _panels.uiRoot()) {
        // No success screen to start from: the coins burst from the middle of the screen.
        start = root->transform().position();
    }
    co_await nextFrame();

    auto* permanent = _panels.get<UIPermanentPanel>(UIPermanentPanel::kName);
    Image* coin = permanent ? permanent->Img_Coin().get() : nullptr;
    if (!coin) {
        spdlog::warn("coins gained with no coin counter open; they do not fly");
        // Gives back the whole hold at once; without this an open counter would go on waiting for
        // coins that do not come.
        for (int i = 0; i < kCoinFlights; ++i) CoinLanded();
        co_return;
    }
    // Read once for the whole burst: coins already flying do not follow the picture if it moves.
    const Vector3 end = coin->transform().position();
    // Each flight is a routine of its own, so the coins overlap and the wait below runs beside
    // them. A coin lands between about 0.6 s (0 + 0.1 + 0.5) and 1.8 s (0.5 + 0.3 + 1.0), so the
    // single sound at 1.0 s falls among the landings.
    for (int i = 0; i < kCoinFlights; ++i) Run(CoinFlightIE(start, end));
    co_await seconds(1.0);
    _audio.play(kCoinSound);
}

// Flies one coin and calls CoinLanded exactly once on each path. The positions are taken by value
// because a flight can outlast the CoinAnimationIE that started it; references to its locals would
// then dangle.
Routine Module_UIActing::CoinFlightIE(Vector3 start, Vector3 end) {
    co_await seconds(_random.range(0.0f, 0.5f));

    auto* permanent = _panels.get<UIPermanentPanel>(UIPermanentPanel::kName);
    Image* picture = permanent ? permanent->Img_Coin().get() : nullptr;
    // The root is needed as well as the picture, since the copy becomes its child.
    if (!picture || !permanent->root()) {
        CoinLanded();  // a coin that cannot fly still counts
        co_return;
    }
    GameObject& root = *permanent->root();
    GameObject& copy = root.scene().instantiate(picture->gameObject(), &root.transform(), false);
    copy.setName("Coin_Flight");
    // The copy is only decoration and should not catch pointer input meant for the controls
    // beneath it.
    if (auto* image = copy.getComponent<Image>()) image->raycastTarget = false;
    // The copy may be destroyed during a wait, for instance along with its parent. From the first
    // wait on, it is reached only through this reference, tested each time, and no longer through
    // copy or t.
    ObjectRef flying(copy);
    Transform& t = copy.transform();
    t.setPosition(start);
    t.setLocalScale(Vector3(1.0f));
    // The burst: every coin jumps out its own way first.
    const float dx = static_cast<float>(_random.range(-200, 200));
    const float dy = static_cast<float>(_random.range(-300, 300));
    _tweens.start(moveLocal(t, t.localPosition() + Vector3(dx, dy, 0.0f), 0.1));
    // At least as long as the 0.1 s burst, so the burst is over before the next tween starts
    // moving the same transform.
    co_await seconds(_random.range(0.1f, 0.3f));

    // Drawn once and used for both the tween and the wait, so the coin counts when it arrives.
    const float flight = _random.range(0.5f, 1.0f);
    if (flying) {
        _tweens.start(moveWorld(flying->transform(), end, flight));
        co_await seconds(flight);
    }
    // Outside the test above on purpose: a coin whose object has gone skips its flight but still
    // gives back its share.
    CoinLanded();
    if (!flying) co_return;
    // The swelling lasts as long as the wait before the copy is destroyed; lengthen both together
    // or the tween is cut short. Each coin still present here also sends its own light vibration.
    _tweens.start(scaleTo(flying->transform(), 1.5f, 0.3).setEase(Ease::InOutElastic));
    Event_PlayVibration vibration;
    vibration.m_HapticTypes = HapticTypes::LightImpact;
    _bus.publish(vibration);
    co_await seconds(0.3);

    if (GameObject* object = flying.get()) object->scene().destroy(*object);
}

Routine Module_UIActing::CloseMissingFurniturePanelIE() {
    // This service hears the opening message before the others do. Waiting a frame lets them
    // handle the opening before the closing message follows.
    co_await nextFrame();
    _bus.publish(Event_UI_ClsoeFurniturePanel{});
}

// The counterpart of M_HoldCounter, one share per call. With the permanent panel closed there is
// no counter to release, and the call does nothing.
void Module_UIActing::CoinLanded() {
    if (auto* permanent = _panels.get<UIPermanentPanel>(UIPermanentPanel::kName)) permanent->M_CoinLanded();
}

void Module_UIActing::Run(Routine routine) {
    _running.start(std::move(routine));
}

}  // namespace atelier
