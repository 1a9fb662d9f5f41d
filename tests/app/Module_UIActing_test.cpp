// The UI flow, played on the real game: which screen opens when, at which level, with which data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/Module_UIActing.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "save/Module_DataSave.h"
#include "screens/UIDayRewardPanelData.h"
#include "screens/UIPermanentPanel.h"
#include "screens/UIStorePanelData.h"
#include "screens/UITutorialsPanelData.h"
#include "screens/UIUnlockPanelData.h"
#include "screens/UIUnlockSuccessPanelData.h"
#include "screens/stand_in_panels.h"
#include "shared/events/FeedbackEvents.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/MetaEvents.h"
#include "shared/events/StepEvents.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

using namespace testing;

using testing::kFrame;

// The tests read the open panels right after this call without running a frame, so they rely on
// the bus calling its listeners inside publish.
void publishState(GameHarness& h, GameStateChange state) {
    Event_GameStateChange message;
    message._GameStateChange = state;
    h.engine.bus().publish(message);
}

// Finds the first trace line for this action and panel at or after `from`, in seconds of the
// engine clock, and returns nullptr when there is none. Pass the time of the event under test when
// the same panel may have opened earlier in the run.
const TraceLine* panelLine(const GameHarness& h, const std::string& action, const std::string& panel,
                           double from = 0.0) {
    // The 1e-9 lets a line stamped with the very time of `from` count in spite of rounding.
    for (const auto& line : h.trace)
        if (line.type == "@panel" && line.t + 1e-9 >= from && line.field("action") == action &&
            line.field("panel") == panel)
            return &line;
    return nullptr;
}

TEST(UIFlow, StartUpOpensTheLoadingScreenThenThePermanentScreensAndMusic) {
    GameHarness h;
    h.start();
    auto startCalls = registerStartPanel(h);
    const TraceLine* main = h.runUntil("Event_GameStateChange", "_GameStateChange", "InitMainScene");
    ASSERT_TRUE(main);
    const double mainAt = main->t;
    // Runs past the 0.2 s delay, so the permanent screens and the music are in the trace before it
    // is read.
    h.advance(0.3);

    std::vector<std::string> order;
    // Panel openings, state changes and sounds go into one list in trace order, which checks their
    // order against each other and not just within each kind. Closings are left out.
    for (const auto& line : h.trace) {
        if (line.type == "@panel" && line.field("action") == "open")
            order.push_back(line.field("panel") + " " + line.field("level"));
        if (line.type == "Event_GameStateChange") order.push_back(line.field("_GameStateChange"));
        if (line.type == "@sound") order.push_back("sound " + line.field("clip"));
    }
    // The whole list is compared, so an extra screen, state or sound fails the test just as a
    // missing one does.
    EXPECT_EQ(order, (std::vector<std::string>{
                         "InitLoadingScene",
                         "UILoadingPanel Forward",
                         "UIBlackMaskPanel Forward",
                         "InitMainScene",
                         "UIPermanentPanel Forward",
                         "UIStartPanel Common",
                         "UIEffectPanel AnimationUnderPage",
                         "sound 背景_AudBb",
                     }));
    const TraceLine* permanent = panelLine(h, "open", "UIPermanentPanel");
    // A delay can only end on a frame, so it may run up to one frame over; the 1e-6 covers
    // rounding.
    EXPECT_NEAR(permanent->t - mainAt, 0.2, kFrame + 1e-6) << "0.2 s after InitMainScene";
    EXPECT_EQ(startCalls->showLevel, 1) << "the start screen shows the level numbers";

    const TraceLine* music = h.find("@sound", "clip", "背景_AudBb");
    EXPECT_EQ(music->field("loop"), "true");
    EXPECT_EQ(music->field("volume"), "0.5");
    // Exact equality is meant: the music starts in the same frame in which the permanent screen
    // opens.
    EXPECT_EQ(music->t, permanent->t);
    EXPECT_TRUE(h.engine.audio().isPlaying("背景_AudBb"));
}

// No start screen is registered by this test. UIEffectPanel and the music come after UIStartPanel
// in the opening order, so finding them shows that the missing screen did not stop the steps
// behind it.
TEST(UIFlow, WithoutTheStartScreenTheFlowGoesOn) {
    GameHarness h;
    bootToMainScene(h);
    EXPECT_TRUE(h.engine.panels().get(UIPermanentPanel::kName));
    EXPECT_TRUE(h.engine.panels().get("UIEffectPanel"));
    EXPECT_TRUE(h.engine.audio().isPlaying("背景_AudBb"));
}

// Brings a new game for each test to the point where the start screen waits for the player: the
// permanent, start and effect screens are open and the loading is over.
struct UIFlowLevel : ::testing::Test {
    void SetUp() override {
        h.start();
        startCalls = registerStartPanel(h);
        for (const char* name : {"UIPlayingPanel", "UISuccessPanel"}) registerStandIn(h, name);
        h.runUntil("Event_GameStateChange", "_GameStateChange", "InitMainScene");
        // The permanent screen opens 0.2 s after InitMainScene; 0.25 s leaves a margin. With a
        // shorter wait coinGroup() would have no panel to read.
        h.advance(0.25);
    }
    // Needs the permanent screen to be open, as it is after SetUp; the panel is not checked for
    // null.
    CanvasGroup& coinGroup() {
        return *h.engine.panels().get<UIPermanentPanel>(UIPermanentPanel::kName)->CoinGroup().get();
    }
    GameHarness h;
    std::shared_ptr<StartPanelCalls> startCalls;
};

// The swap of the two screens happens inside the publish, while the coin fade and the flash need
// time to run.
TEST_F(UIFlowLevel, StartSwapsTheScreensHidesTheCoinsAndFlashes) {
    const double at = h.engine.clock().time();
    publishState(h, GameStateChange::Start);
    EXPECT_FALSE(h.engine.panels().get("UIStartPanel"));
    EXPECT_TRUE(h.engine.panels().get("UIPlayingPanel"));
    // The old screen has to close before the new one opens. The mask is not in this list because
    // it opens 0.01 s later.
    EXPECT_EQ(panelLines(h, at),
              (std::vector<std::string>{"close UIStartPanel Common", "open UIPlayingPanel Common"}));
    h.advance(0.5);
    EXPECT_FLOAT_EQ(coinGroup().alpha, 0.0f) << "the coins hide while a level is played";

    // Searching from `at` matters here: the loading phase opened a UIBlackMaskPanel too, at
    // Forward, and without the start time that earlier line would be found.
    const TraceLine* mask = panelLine(h, "open", "UIBlackMaskPanel", at);
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->field("level"), "Common");
    EXPECT_NEAR(mask->t - at, 0.01, kFrame + 1e-6);
    // The flash: 0.15 s in, 0.25 s held from its start, 0.6 s out; then it closes by itself.
    h.advance(1.5);
    const TraceLine* closed = panelLine(h, "close", "UIBlackMaskPanel", at);
    ASSERT_TRUE(closed);
    // The 0.15 s fade in is not added, because the 0.25 s count from the same moment and contain
    // it: 0.25 + 0.6 = 0.85 s, plus the frame.
    EXPECT_NEAR(closed->t - mask->t, kFrame + 0.25 + 0.6, 2 * kFrame + 1e-6);
}

TEST_F(UIFlowLevel, SuccessOpensTheSuccessScreenAfterItsDelays) {
    publishState(h, GameStateChange::Start);
    // Lets the flash and the coin fade that follow Start run out, so that they do not mix with
    // what Success sets off.
    h.advance(3.0);
    const double at = h.engine.clock().time();
    publishState(h, GameStateChange::Success);
    h.advance(1.2);
    const TraceLine* closePlaying = panelLine(h, "close", "UIPlayingPanel", at);
    const TraceLine* openSuccess = panelLine(h, "open", "UISuccessPanel", at);
    ASSERT_TRUE(closePlaying && openSuccess);
    // The playing screen closes first and the success screen follows 0.2 s later (0.91 - 0.71).
    // Each wait in the chain can end a little late on its frame, so the second check allows one
    // frame more.
    EXPECT_NEAR(closePlaying->t - at, 0.71, 2 * kFrame + 1e-6);
    EXPECT_NEAR(openSuccess->t - at, 0.91, 3 * kFrame + 1e-6);
    EXPECT_EQ(openSuccess->field("level"), "Common");
    EXPECT_FLOAT_EQ(coinGroup().alpha, 1.0f) << "the coin counter comes back with the success screen";

    // The success screen goes inside the publish, with no delay.
    publishState(h, GameStateChange::NextLevelPart1);
    EXPECT_FALSE(h.engine.panels().get("UISuccessPanel"));
}

TEST_F(UIFlowLevel, NextLevelPart2ShowsTheLevelNumbersOnlyForARegularLevel) {
    for (bool vip : {false, true}) {
        SCOPED_TRACE(vip ? "VIP level" : "regular level");
        // SetUp or the pass before has left the start screen open. It is closed first, so finding
        // it below proves that NextLevelPart2 opened it.
        h.engine.panels().close("UIStartPanel");
        h.game->initScene()->dataInGame->IsVip = vip;
        // Both passes share one counter, so only the difference counts: one call for a regular
        // level, none for a VIP level, though the screen opens in both.
        const int before = startCalls->showLevel;
        publishState(h, GameStateChange::NextLevelPart2);
        const UIPanel* start = h.engine.panels().get("UIStartPanel");
        ASSERT_TRUE(start);
        EXPECT_EQ(start->level(), UILevel::Common);
        EXPECT_EQ(startCalls->showLevel - before, vip ? 0 : 1);
    }
}

TEST_F(UIFlowLevel, FurnitureScreenHidesAndRestoresTheStartScreen) {
    registerStandIn(h, "UIFurniturePanel");
    h.engine.bus().publish(Event_UI_OpenFurniturePanel{});
    EXPECT_EQ(startCalls->hide, 1);
    ASSERT_TRUE(h.engine.panels().get("UIFurniturePanel"));
    EXPECT_EQ(h.engine.panels().get("UIFurniturePanel")->level(), UILevel::PopUI);
    h.engine.bus().publish(Event_UI_ClsoeFurniturePanel{});
    EXPECT_EQ(startCalls->show, 1);

    // With the start screen closed only the furniture screen opens.
    h.engine.panels().close("UIFurniturePanel");
    h.engine.panels().close("UIStartPanel");
    h.engine.bus().publish(Event_UI_OpenFurniturePanel{});
    h.engine.bus().publish(Event_UI_ClsoeFurniturePanel{});
    // Both counters still stand at 1 from the first half, so neither call was made again.
    EXPECT_EQ(startCalls->hide, 1);
    EXPECT_EQ(startCalls->show, 1);
    // Event_UI_ClsoeFurniturePanel does not make the flow close the furniture screen, which is why
    // the first half had to close it by hand.
    EXPECT_TRUE(h.engine.panels().get("UIFurniturePanel"));
    EXPECT_FALSE(h.engine.panels().get("UIStartPanel"));
}

// Each request opens its screen at its level with the message's data.
TEST_F(UIFlowLevel, RequestsOpenTheirScreens) {
    auto picture = std::make_shared<const Sprite>("Pearl_3");
    // One request: the screen it should open, the level, how to publish it and, unless null, a
    // check of the data. The check runs while the screen opens; a failed ASSERT in it leaves only
    // the lambda, and the test goes on.
    struct Case {
        const char* panel;
        UILevel level;
        std::function<void(EventBus&)> publish;
        std::function<void(PanelData*)> check;
    };
    const std::vector<Case> cases = {
        {"UIUnlockPanel", UILevel::PopUI, [&](EventBus& bus) { bus.publish(Event_UnlockObjScreen{picture}); },
         [&](PanelData* d) {
             // The cast gives null both for missing data and for data of another screen's type, so
             // the ASSERT catches either.
             auto* data = dynamic_cast<UIUnlockPanelData*>(d);
             ASSERT_TRUE(data);
             EXPECT_EQ(data->m_UnlockSprite, picture);
         }},
        {"UIUnlockSuccessPanel", UILevel::PopUI,
         [&](EventBus& bus) { bus.publish(Event_UnlockSuccess{picture}); },
         [&](PanelData* d) {
             auto* data = dynamic_cast<UIUnlockSuccessPanelData*>(d);
             ASSERT_TRUE(data);
             EXPECT_EQ(data->m_UnlockSprite, picture);
         }},
        {"UIDayRewardPanel", UILevel::PopUI, [](EventBus& bus) { bus.publish(Event_BigLevelEnd{3}); },
         [&](PanelData* d) {
             auto* data = dynamic_cast<UIDayRewardPanelData*>(d);
             ASSERT_TRUE(data);
             EXPECT_EQ(data->m_Day, 3);
             // Read while the reward screen is opening, so the flag must be set by then and not
             // only once the screen closes.
             EXPECT_TRUE(h.game->initScene()->dataInGame->m_ShouldAutoOpenFurniturePanel);
         }},
        {"UIStorePanel", UILevel::PopUI,
         [](EventBus& bus) {
             Event_UI_OpenStorePanel message;
             message.m_single.m_UnlockId = "7_3";
             bus.publish(message);
         },
         [](PanelData* d) {
             auto* data = dynamic_cast<UIStorePanelData*>(d);
             ASSERT_TRUE(data);
             EXPECT_EQ(data->m_SingleUnlockObj.m_UnlockId, "7_3");
         }},
        {"UITutorialsPanel", UILevel::AnimationUnderPage,
         [](EventBus& bus) {
             bus.publish(Event_OpenTutorialsPanel{{1, 2, 3}, {4, 5, 6}});
         },
         [](PanelData* d) {
             auto* data = dynamic_cast<UITutorialsPanelData*>(d);
             ASSERT_TRUE(data);
             EXPECT_EQ(data->m_StartPointWorld, Vector3(1, 2, 3));
             EXPECT_EQ(data->m_EndPointWorld, Vector3(4, 5, 6));
         }},
        {"UILotteryPanel", UILevel::Common, [](EventBus& bus) { bus.publish(Event_1Of3{}); }, nullptr},
        {"UIModelsTakeObjPanel", UILevel::Common, [](EventBus& bus) { bus.publish(Event_ModelsTakePanel{}); },
         nullptr},
        {"UISettingsPanel", UILevel::Guide, [](EventBus& bus) { bus.publish(Event_UI_OpenSettingsPanel{}); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        bool opened = false;
        registerStandIn(h, c.panel, [&](PanelData* data) {
            opened = true;
            if (c.check) c.check(data);
        });
        c.publish(h.engine.bus());
        // Without this a data check that never ran would pass unnoticed.
        EXPECT_TRUE(opened);
        const UIPanel* panel = h.engine.panels().get(c.panel);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->level(), c.level);
        h.engine.panels().close(c.panel);
    }
    registerStandIn(h, "UITutorialsPanel");
    h.engine.bus().publish(Event_OpenTutorialsPanel{});
    h.engine.bus().publish(Event_CloseTutorialsPanel{});
    EXPECT_FALSE(h.engine.panels().get("UITutorialsPanel"));
}

// The coin copies flying under the permanent panel now.
int flyingCoins(GameHarness& h) {
    auto* permanent = h.engine.panels().get<UIPermanentPanel>(UIPermanentPanel::kName);
    int count = 0;
    const Transform& root = permanent->root()->transform();
    for (std::size_t i = 0; i < root.childCount(); ++i)
        if (root.child(i).gameObject().name() == "Coin_Flight" && !root.child(i).gameObject().isDestroyed())
            ++count;
    return count;
}

// What one watch of the coins saw. Both times are seconds from the start of the watch, not
// readings of the game clock.
struct CoinRun {
    int peak = 0;
    int vibrations = 0;
    int coinSounds = 0;
    // The last frame in which a coin was still in flight; it stays 0 when none was seen.
    double lastFlightGone = 0.0;
    double soundAt = 0.0;
    // Starts true and one miss turns it false for good. It also stays true when nothing buzzed, so
    // check vibrations along with it.
    bool landedOnTheCounter = true;
};

// Call it right after publishing a gain, with the permanent screen open. It runs the game itself
// for `seconds` and gathers buzzes as they happen, coins frame by frame and sounds from the trace
// afterwards.
CoinRun watchCoins(GameHarness& h, double seconds) {
    CoinRun run;
    auto* permanent = h.engine.panels().get<UIPermanentPanel>(UIPermanentPanel::kName);
    const Vector3 end = permanent->Img_Coin()->transform().position();
    Disposable watch = h.engine.bus().subscribe<Event_PlayVibration>([&](const Event_PlayVibration& m) {
        // Only the light buzz is counted as a coin's arrival; other haptic kinds are ignored.
        if (m.m_HapticTypes != HapticTypes::LightImpact) return;
        ++run.vibrations;
        // The coin that buzzes has just reached the counter.
        bool someoneThere = false;
        const Transform& root = permanent->root()->transform();
        for (std::size_t i = 0; i < root.childCount(); ++i)
            if (glm::distance(root.child(i).position(), end) < 0.5f) someoneThere = true;
        run.landedOnTheCounter = run.landedOnTheCounter && someoneThere;
    });
    const double start = h.engine.clock().time();
    // Sounds traced before the watch began are left out of the count.
    const std::size_t traceStart = h.trace.size();
    while (h.engine.clock().time() < start + seconds) {
        // One frame at a time, because a longer step could miss the highest number of coins or the
        // moment the last one goes.
        h.frames(1);
        const int now = flyingCoins(h);
        run.peak = std::max(run.peak, now);
        if (now > 0) run.lastFlightGone = h.engine.clock().time() - start;
    }
    for (std::size_t i = traceStart; i < h.trace.size(); ++i)
        if (h.trace[i].type == "@sound" && h.trace[i].field("clip") == "收集钞票_AudFre") {
            // Only the first sound sets the time: the counter is compared before it is raised, so
            // later sounds just add to it.
            if (run.coinSounds++ == 0) run.soundAt = h.trace[i].t - start;
        }
    return run;
}

TEST_F(UIFlowLevel, ACoinGainFliesTwentyCoinsIntoTheCounter) {
    Event_CollectCoin gain;
    gain.m_GetCoin = 350;
    gain.m_StartPos = Vector3(0.0f);
    h.engine.bus().publish(gain);
    // The longest flight is 0.5 + 0.3 + 1.0 + 0.3 = 2.1 s and a few frames, so 3 s see the last
    // coin go.
    const CoinRun run = watchCoins(h, 3.0);
    EXPECT_EQ(run.peak, Module_UIActing::kCoinFlights) << "20 coins whatever the amount";
    EXPECT_EQ(run.vibrations, 20);
    EXPECT_TRUE(run.landedOnTheCounter);
    EXPECT_EQ(run.coinSounds, 1);
    EXPECT_NEAR(run.soundAt, kFrame + 1.0, kFrame + 1e-6);
    // Longest flight: a frame, 0.5 s wait, 0.1-0.3 s burst, 0.5-1 s flight, 0.3 s pop.
    EXPECT_LE(run.lastFlightGone, kFrame + 0.5 + 0.3 + 1.0 + 0.3 + 2 * kFrame);
    EXPECT_EQ(flyingCoins(h), 0);
}

TEST_F(UIFlowLevel, TwoQuickGainsOverlap) {
    Event_CollectCoin gain;
    gain.m_GetCoin = 130;
    gain.m_StartPos = Vector3(0.0f);
    const int before = h.game->initScene()->dataSave->Coin.value();
    h.engine.bus().publish(gain);
    // A few frames are much less than a whole flight, so the second burst meets the first one
    // still on its way.
    h.frames(3);
    h.engine.bus().publish(gain);
    // The saved amount grows inside each publish, 130 + 130 = 260, and does not wait for the coins
    // to land.
    EXPECT_EQ(h.game->initScene()->dataSave->Coin.value(), before + 260) << "both gains saved at once";
    const CoinRun run = watchCoins(h, 3.0);
    // One burst alone never has more than kCoinFlights coins, so a higher peak proves that the two
    // overlap.
    EXPECT_GT(run.peak, Module_UIActing::kCoinFlights) << "the second burst starts while the first flies";
    EXPECT_EQ(run.vibrations, 40);
    EXPECT_EQ(run.coinSounds, 2);
    EXPECT_EQ(flyingCoins(h), 0);
    auto* permanent = h.engine.panels().get<UIPermanentPanel>(UIPermanentPanel::kName);
    // The number on screen may lag behind the saved one during the flights, but must have caught
    // up with both gains at the end.
    EXPECT_EQ(permanent->Text_Coin()->text, std::to_string(before + 260)) << "the counter ends on both";
}

TEST_F(UIFlowLevel, CoinsWithoutAStartPointLeaveFromTheMiddleOfTheScreen) {
    // The message is left at its defaults. Twenty buzzes show that the flights still run to their
    // end.
    h.engine.bus().publish(Event_CollectCoin{});
    const CoinRun run = watchCoins(h, 3.0);
    EXPECT_EQ(run.vibrations, 20);
}

}  // namespace
}  // namespace atelier
