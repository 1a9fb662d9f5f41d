/*
 * Takes the game to the start screen and checks its level strip, start buttons, VIP offer and side
 * buttons. StartScreen stores the level and the ad profile before the boot, because the game meets
 * them on its way to the screen. The start buttons appear only after the model's entrance, so
 * tests that press them call modelEntered() and then wait for the animation to finish.
 * VipStartScreen adds the VIP flag and catches the ad callbacks that the panel sends out. Results
 * are read from the UI objects and from the messages in the harness trace.
 */
#include "screens/UIStartPanel.h"

#include <gtest/gtest.h>

#include "platform/ads/ad_overlay_panel.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "screens_test_support.h"
#include "shared/events/AdsEvents.h"
#include "shared/events/GameFlowEvents.h"
#include "stand_in_panels.h"

namespace atelier {
namespace {

using testing::Count;
using testing::GameHarness;
using testing::RunToPanel;
using testing::Services;
using testing::SoundCount;
using testing::SpriteName;

struct StartScreen {
    // The defaults give a new player at level 1 with no ad ready. The two levels are separate
    // values in the store, so a test has to pass both.
    explicit StartScreen(int level = 1, int showLevel = 1, AdProfile ads = testing::AdsNeverReady(),
                         bool sideScreens = true) {
        h.game->SetAdProfile(ads);
        h.memoryStore.setInt("Level", level);
        h.memoryStore.setInt("ShowLevel", showLevel);
        // The store and the shop room, as later work will have them.
        if (sideScreens) {
            testing::registerStandIn(h, "UIStorePanel");
            testing::registerStandIn(h, "UIFurniturePanel");
        }
        // The cast gives null if the run ended at some other panel, so tests assert the pointer
        // before they use the helpers.
        panel = dynamic_cast<UIStartPanel*>(RunToPanel(h, UIStartPanel::kName));
    }
    GameObject* object(const char* name) const { return panel->findObject(name); }
    Transform& group() const { return object("Group")->transform(); }
    bool shown(const char* name) const { return object(name)->activeInHierarchy(); }
    float scale(const char* name) const { return object(name)->transform().localScale().x; }
    float localX(const char* name) const { return object(name)->transform().localPosition().x; }
    // The model has walked in: the start buttons may come. The stage says so at the end of her entrance.
    void modelEntered() {
        // The entrance may already be over, in which case the message is in the trace and there is
        // nothing to wait for.
        if (!h.find("Event_ShowStartButton")) h.runUntil("Event_ShowStartButton");
    }

    GameHarness h;
    UIStartPanel* panel = nullptr;
};

// The strip shows the big level and its next, one mark per small level with the passed ones ticked.
TEST(UIStartPanel, LevelStripShowsBigLevelAndTickedMarks) {
    // A big level holds four small ones. Number 6 is the second small level of big level 2, so the
    // strip reads 2 and 3 with two marks ticked; number 9 opens big level 3 with one mark. The
    // current small level is ticked too, as number 1 shows.
    struct Case {
        int showLevel;
        const char* now;
        const char* next;
        int ticked;
    };
    for (const Case& c :
         {Case{1, "1", "2", 1}, Case{4, "1", "2", 4}, Case{6, "2", "3", 2}, Case{9, "3", "4", 1}}) {
        SCOPED_TRACE(c.showLevel);
        StartScreen s(c.showLevel, c.showLevel);
        ASSERT_TRUE(s.panel);
        s.h.advance(0.2);
        EXPECT_EQ(s.panel->find<Text>("Level_Now")->text, c.now);
        EXPECT_EQ(s.panel->find<Text>("Level_Next")->text, c.next);
        Transform& group = s.group();
        // The current level's badge, four marks, the next level's badge.
        ASSERT_EQ(group.childCount(), 6u);
        // Marks are children 1 to 4, because child 0 is the current level's badge and child 5 the
        // next one's.
        for (int i = 1; i <= 4; ++i) {
            const Image* tick =
                group.child(static_cast<std::size_t>(i)).find("Img")->gameObject().getComponent<Image>();
            EXPECT_EQ(SpriteName(tick), i <= c.ticked ? "已通关卡-图标" : "未通关卡-图标") << "mark " << i;
        }
        for (std::size_t i = 1; i < group.childCount(); ++i)
            EXPECT_GT(group.child(i).localPosition().x, group.child(i - 1).localPosition().x + 50.0f)
                << "in a row";
        // The strip's background follows the row it holds.
        const float rowWidth = s.object("Group")->getComponent<RectTransform>()->size().x;
        EXPECT_GT(rowWidth, 4 * 60.0f);
        // Equal widths show that the background is fitted to the row and has no fixed size of its
        // own.
        EXPECT_FLOAT_EQ(s.object("Img_LevelBg")->getComponent<RectTransform>()->size().x, rowWidth);
    }
}

TEST(UIStartPanel, BuildingTheStripAgainKeepsOneMarkPerSmallLevel) {
    StartScreen s(3, 3);
    ASSERT_TRUE(s.panel);
    s.h.advance(0.2);
    // Opened again while open (the flow's NextLevelPart2 does so): the strip is built afresh.
    s.h.engine.panels().open(UIStartPanel::kName, UILevel::Common);
    s.h.advance(0.3);
    Transform& group = s.group();
    // Marks left from the first build would raise this count, and the two names below prove that
    // the badges still stand at the ends.
    ASSERT_EQ(group.childCount(), 6u);
    EXPECT_EQ(group.child(0).gameObject().name(), "Now");
    EXPECT_EQ(group.child(5).gameObject().name(), "Next");
}

TEST(UIStartPanel, StripFadesInAfterShowLevel) {
    StartScreen s;
    ASSERT_TRUE(s.panel);
    const double opened = s.h.engine.clock().time();
    auto* strip = s.object("LevelStrip")->getComponent<CanvasGroup>();
    s.h.advance(0.45);
    EXPECT_FLOAT_EQ(strip->alpha, 0.0f) << "the flow's ShowLevel waits 0.5 s";
    // The target is 0.85 s after opening: the wait of 0.5 s and then up to 0.35 s for the fade. As
    // 0.45 s have gone by, about 0.4 s remain.
    s.h.advance(opened + 0.85 - s.h.engine.clock().time());
    EXPECT_FLOAT_EQ(strip->alpha, 1.0f);
}

TEST(UIStartPanel, ButtonsWaitForTheModelThenStartBeginsTheLevel) {
    StartScreen s(7, 7);
    ASSERT_TRUE(s.panel);
    // Short enough that the model is still walking in, so the buttons have to be absent here.
    s.h.advance(0.3);
    EXPECT_FALSE(s.shown("Btn_Start"));
    EXPECT_FALSE(s.shown("Target"));
    EXPECT_FALSE(s.h.tap("Btn_Start"));
    // The store button's place while it is still off to the right, from which the slide is
    // measured.
    const float storeX = s.localX("Btn_Store");

    s.modelEntered();
    s.h.advance(0.4);
    EXPECT_TRUE(s.shown("Btn_Start"));
    EXPECT_FLOAT_EQ(s.scale("Btn_Start"), 1.0f);
    EXPECT_TRUE(s.shown("Target"));
    EXPECT_FALSE(s.shown("Btn_VIP_Start"));
    EXPECT_FALSE(s.shown("Btn_VIP_Close"));
    EXPECT_FLOAT_EQ(s.localX("Btn_Store"), storeX - 300.0f) << "slid in from the right edge";
    // The picture's number comes from LevelReal() and not from the 7 put into the store, so the
    // test does not assume that the two are equal.
    EXPECT_EQ(SpriteName(s.object("Target")->transform().child(1).gameObject().getComponent<Image>()),
              "LevelTarget_" + std::to_string(Services(s.h).levelFacade->LevelReal()));

    const int sounds = SoundCount(s.h, "按钮_AudNor");
    ASSERT_TRUE(s.h.tap("Btn_Start"));
    EXPECT_EQ(Count(s.h, "Event_SDK_MissionCustom"), 1);
    const auto* mission = s.h.find("Event_SDK_MissionCustom");
    EXPECT_EQ(mission->field("_Name"), "LevelStart");
    EXPECT_EQ(mission->fields["_Parameters"]["Level"], "0007") << "padded to four digits";
    std::vector<std::string> states;
    for (const auto* line : s.h.all("Event_GameStateChange"))
        states.push_back(line->field("_GameStateChange"));
    // Other state changes are recorded on the way to this screen, so only "Start" is counted, and
    // it must occur exactly once.
    EXPECT_EQ(std::count(states.begin(), states.end(), "Start"), 1);
    EXPECT_EQ(SoundCount(s.h, "按钮_AudNor"), sounds + 1);
}

// A start screen at level 6 with the VIP offer showing. The listeners and the flag are set up
// before the model's entrance ends, so they are in place when the buttons appear and the panel
// asks about the ad. The callbacks are kept so that a test can decide when the ad counts as
// loaded.
struct VipStartScreen : StartScreen {
    explicit VipStartScreen(AdProfile ads = testing::AdsNeverReady()) : StartScreen(6, 6, ads) {
        h.engine.bus().subscribe<Event_SDK_JudgeRewardAdState>([this](const Event_SDK_JudgeRewardAdState& m) {
            adLoaded = m.m_callback;
        }) | addTo(listeners);
        h.engine.bus().subscribe<Event_SDK_OpenRewardAd>([this](const Event_SDK_OpenRewardAd& m) {
            adOutcome = m.m_Callback;
        }) | addTo(listeners);
        Services(h).dataInGame->IsVip = true;
        h.advance(0.2);
        modelEntered();
        // The skip button's delay is measured from here, the moment the start buttons may come.
        shownAt = h.engine.clock().time();
    }
    CallbackRewardAdLoadSuccess adLoaded;
    CallbackRewardAd adOutcome;
    double shownAt = 0.0;
    // Members are destroyed in reverse order, so the subscriptions, whose lambdas write to the
    // callbacks above, go before those callbacks and before the harness in the base.
    CompositeDisposable listeners;
};

TEST(UIStartPanel, VipLevelOffersTheAdButtonAndTheSkipButtonTwoSecondsLater) {
    VipStartScreen s;
    ASSERT_TRUE(s.panel);
    s.h.advance(0.4);
    EXPECT_TRUE(s.shown("Btn_VIP_Start"));
    EXPECT_FALSE(s.shown("Btn_Start")) << "never both start buttons";
    EXPECT_FALSE(s.shown("Btn_VIP_Close"));
    // Brackets the two-second delay. The button is still hidden at 1.95 s, shown at 2.05 s, and at
    // full size by 2.4 s.
    s.h.advance(s.shownAt + 1.95 - s.h.engine.clock().time());
    EXPECT_FALSE(s.shown("Btn_VIP_Close"));
    s.h.advance(0.1);
    EXPECT_TRUE(s.shown("Btn_VIP_Close"));
    s.h.advance(0.35);
    EXPECT_FLOAT_EQ(s.scale("Btn_VIP_Close"), 1.0f);

    // The loading sign spins until the ad is ready, then turns into the ready sign, upright.
    Transform& loading = s.object("Img_AdsLoading")->transform();
    // Any angle more than one degree from upright shows that the sign is turning.
    EXPECT_GT(std::abs(loading.localEulerAngles().z - 0.0f), 1.0f);
    ASSERT_TRUE(s.adLoaded);
    // Calls the panel's own handler directly, as the ad service would once an ad is ready.
    s.adLoaded();
    EXPECT_EQ(SpriteName(loading.gameObject().getComponent<Image>()), "AdLoaded_1");
    EXPECT_NEAR(loading.localEulerAngles().z, 0.0f, 1e-3f);
    // More time passes before the second look, since a spin that was only reset to zero would have
    // turned the sign again by now.
    s.h.advance(0.2);
    EXPECT_NEAR(loading.localEulerAngles().z, 0.0f, 1e-3f) << "stopped spinning";
}

TEST(UIStartPanel, VipAdPlayedToTheEndStartsTheVipLevel) {
    VipStartScreen s(*AdProfileNamed("ready"));
    ASSERT_TRUE(s.panel);
    s.h.advance(0.4);
    ASSERT_TRUE(s.h.tap("Btn_VIP_Start"));
    ASSERT_EQ(Count(s.h, "Event_SDK_OpenRewardAd"), 1);
    const auto* open = s.h.find("Event_SDK_OpenRewardAd");
    EXPECT_EQ(open->field("m_Name"), "RewardAd_EnterVipLevel_");
    EXPECT_EQ(open->fields["m_Info"]["m_Level"], 6);
    ASSERT_TRUE(s.h.engine.panels().get(AdOverlayPanel::kName)) << "the ad plays over the screen";
    // The second tap may or may not report a hit; what counts is that no second request goes out
    // while the ad is open.
    EXPECT_FALSE(s.h.tap("Btn_VIP_Start") && Count(s.h, "Event_SDK_OpenRewardAd") > 1) << "one ad at a time";
    EXPECT_FALSE(s.h.find("Event_GameStateChange", "_GameStateChange", "Start"));
    // The ad's countdown runs on real time while the game's time stands still.
    s.h.frames(static_cast<int>(AdProfileNamed("ready")->watchSeconds * 60) + 2);
    EXPECT_FALSE(s.h.engine.panels().get(AdOverlayPanel::kName));
    EXPECT_TRUE(s.h.find("Event_GameStateChange", "_GameStateChange", "Start"));
    // Unlike skipping, watching to the end keeps the VIP flag, so the level that starts is the VIP
    // one.
    EXPECT_TRUE(Services(s.h).dataInGame->IsVip.value());
}

// Skipping the VIP level and closing its ad early leave it the same way.
TEST(UIStartPanel, SkippingOrClosingTheAdEarlyLeavesTheVipLevel) {
    for (const bool closeEarly : {false, true}) {
        SCOPED_TRACE(closeEarly ? "ad closed early" : "skip button");
        VipStartScreen s(*AdProfileNamed("ready"));
        ASSERT_TRUE(s.panel);
        // Past the two-second delay, so the skip button is already there and both ways out start
        // from the same screen.
        s.h.advance(2.5);
        if (closeEarly) {
            ASSERT_TRUE(s.h.tap("Btn_VIP_Start"));
            ASSERT_TRUE(s.h.tap("Btn_AdClose")) << "the ad's close button";
        } else {
            ASSERT_TRUE(s.h.tap("Btn_VIP_Close"));
        }
        EXPECT_FALSE(Services(s.h).dataInGame->IsVip.value());
        EXPECT_EQ(Count(s.h, "Event_RemoveVip"), 1);
        EXPECT_FALSE(s.shown("Btn_VIP_Start"));
        EXPECT_FALSE(s.shown("Btn_VIP_Close"));
        EXPECT_FLOAT_EQ(s.scale("Btn_VIP_Close"), 0.0f);
        EXPECT_FALSE(s.shown("Target"));
        // Leaving the offer must not begin the level.
        EXPECT_FALSE(s.h.find("Event_GameStateChange", "_GameStateChange", "Start"));
    }
}

TEST(UIStartPanel, AdThatFailedToLoadLetsThePlayerTryAgain) {
    VipStartScreen s;
    ASSERT_TRUE(s.panel);
    s.h.advance(0.4);
    ASSERT_TRUE(s.h.tap("Btn_VIP_Start"));  // no ad is ready: LoadFailed at once
    EXPECT_TRUE(Services(s.h).dataInGame->IsVip.value());
    // A second request is possible only if the failed load made the button usable again and left
    // the VIP offer in place.
    ASSERT_TRUE(s.h.tap("Btn_VIP_Start"));
    EXPECT_EQ(Count(s.h, "Event_SDK_OpenRewardAd"), 2);
}

TEST(UIStartPanel, SideButtonsOpenTheirScreens) {
    const std::pair<const char*, const char*> cases[] = {{"Btn_Settings", "Event_UI_OpenSettingsPanel"},
                                                         {"Btn_Store", "Event_UI_OpenStorePanel"},
                                                         {"Btn_Furniture", "Event_UI_OpenFurniturePanel"}};
    for (const auto& [button, message] : cases) {
        SCOPED_TRACE(button);
        // A new screen for every button, since the panel opened by one press could cover the next
        // button.
        StartScreen s;
        ASSERT_TRUE(s.panel);
        s.h.advance(0.2);
        s.modelEntered();
        s.h.advance(0.4);
        const int sounds = SoundCount(s.h, "按钮_AudNor");
        ASSERT_TRUE(s.h.tap(button));
        // Exactly one message per tap, so a button wired up twice would fail here.
        EXPECT_EQ(Count(s.h, message), 1);
        EXPECT_EQ(SoundCount(s.h, "按钮_AudNor"), sounds + 1);
    }
}

TEST(UIStartPanel, SideButtonsShowForEveryScreenOfTheGame) {
    // The store and furniture panels are not registered in this run; their buttons have to appear
    // all the same.
    StartScreen s(1, 1, testing::AdsNeverReady(), false);
    ASSERT_TRUE(s.panel);
    s.modelEntered();
    s.h.advance(1.0);
    EXPECT_TRUE(s.shown("Btn_Store")) << "the store is part of the game";
    EXPECT_TRUE(s.shown("Btn_Furniture")) << "the shop room is part of the game";
    EXPECT_TRUE(s.shown("Btn_Settings"));
}

TEST(UIStartPanel, HiddenPanelTakesNoTouches) {
    StartScreen s;
    ASSERT_TRUE(s.panel);
    s.h.advance(0.2);
    s.modelEntered();
    s.h.advance(0.4);
    // Taken while the button is visible. The press further down goes to this point directly, so it
    // tests the touch itself and not the lookup of the button.
    const auto storeAt = s.h.buttonCentre("Btn_Store");
    ASSERT_TRUE(storeAt);
    s.panel->M_hidePanel();
    s.h.advance(0.15);
    EXPECT_FLOAT_EQ(s.panel->root()->getComponent<CanvasGroup>()->alpha, 0.0f);
    s.h.press(*storeAt);
    s.h.frames(1);
    s.h.release();
    s.h.frames(1);
    EXPECT_EQ(Count(s.h, "Event_UI_OpenStorePanel"), 0);
    s.panel->M_hide2ShowPanel();
    s.h.advance(0.15);
    EXPECT_FLOAT_EQ(s.panel->root()->getComponent<CanvasGroup>()->alpha, 1.0f);
    // The same button answers once the panel is back, so the zero above came from the hiding and
    // not from a button that does not work.
    ASSERT_TRUE(s.h.tap("Btn_Store"));
    EXPECT_EQ(Count(s.h, "Event_UI_OpenStorePanel"), 1);
}

}  // namespace
}  // namespace atelier
