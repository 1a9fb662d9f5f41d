/*
 * Plays the game's launch frame by frame and checks the way from the loading scene, through the
 * loading screen and the black mask, to the main scene. Some checks read the recorded trace for
 * order and times, others look at the live panels between frames. The harness must be started
 * before frames are run. The frame counts rest on sixty frames a second, so a change of frame rate
 * or of a fade's length shifts them.
 */
#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "screens/UIBlackMaskPanel.h"
#include "screens/UILoadingPanel.h"
#include "shared/events/GameFlowEvents.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

using testing::GameHarness;

TEST(StartupSequence, FromLaunchToTheMainScene) {
    GameHarness h;
    h.start();
    EXPECT_EQ(h.engine.clock().targetFrameRate(), 60);

    const auto* loading = h.runUntil("Event_GameStateChange", "_GameStateChange", "InitLoadingScene");
    ASSERT_TRUE(loading);
    // A frame lasts about 0.017 s, so a delay of 0.01 s has already run out on the first one.
    EXPECT_EQ(loading->frame, 1u) << "0.01 s after start-up, on the first frame";

    const auto* main = h.runUntil("Event_GameStateChange", "_GameStateChange", "InitMainScene");
    ASSERT_TRUE(main);
    // The slider's 100 frames take about 1.7 s, and the mask's fade in, wait and fade out take 1.1
    // s more. The range leaves room for the short steps between them.
    EXPECT_GE(main->t, 3.0);
    EXPECT_LE(main->t, 4.0);

    // The order of the start-up's screens, steps and game states on the way.
    std::vector<std::string> order;
    for (const auto& line : h.trace) {
        // Other kinds of trace line are left out, so new events elsewhere do not disturb the list.
        // A new panel, step or game state on the way does.
        if (line.type != "@panel" && line.type != "@step" && line.type != "Event_GameStateChange" &&
            line.type != "Event_ChangeSceneWithLoading")
            continue;
        std::string what = line.type;
        if (line.type == "@panel")
            what += " " + line.field("action") + " " + line.field("panel") + " " + line.field("level");
        if (line.type == "@step") what += " " + line.field("state");
        if (line.type == "Event_GameStateChange") what += " " + line.field("_GameStateChange");
        order.push_back(what);
    }
    // The mask opens before the loading screen closes and closes after the scene has changed, so
    // the change happens behind it.
    EXPECT_EQ(order, (std::vector<std::string>{
                         "Event_GameStateChange InitLoadingScene",
                         "@panel open UILoadingPanel Forward",
                         "Event_ChangeSceneWithLoading",
                         "@panel open UIBlackMaskPanel Forward",
                         "@panel close UILoadingPanel Forward",
                         "@step Start",
                         "@step Changing",
                         "@panel close UIBlackMaskPanel Forward",
                         "Event_GameStateChange InitMainScene",
                     }));
    // Trace fields are compared as text, hence "1" in quotes.
    EXPECT_EQ(h.find("Event_ChangeSceneWithLoading")->field("_SceneIndex"), "1");
}

TEST(StartupSequence, LoadingRoutineStepByStep) {
    GameHarness h;
    h.start();
    h.frames(1);
    auto* loadingPanel = h.engine.panels().get<UILoadingPanel>(UILoadingPanel::kName);
    ASSERT_TRUE(loadingPanel);
    Ref<Slider> slider = loadingPanel->LoadingSlider();
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);

    // 0.1 s later the black mask opens, fully transparent, and the slider starts to fill.
    h.frames(5);
    // Five frames are 0.083 s, still short of 0.1 s; the sixth reaches it.
    EXPECT_FALSE(h.engine.panels().get(UIBlackMaskPanel::kName));
    h.frames(1);
    auto* mask = h.engine.panels().get<UIBlackMaskPanel>(UIBlackMaskPanel::kName);
    ASSERT_TRUE(mask);
    EXPECT_FLOAT_EQ(mask->Mask()->color.a, 0.0f);

    // The slider moves at most 0.01 per frame, so it takes at least 100 frames to fill even though the
    // scene is ready (held at 0.9) long before.
    float last = slider->value();
    // The limit of 500 ends the loop if the slider gets stuck, and the upper bound below then
    // fails instead of the test hanging.
    int framesToFill = 0;
    while (slider->value() < 1.0f && framesToFill < 500) {
        h.frames(1);
        // The small extra allows for float rounding in the difference of two slider values.
        EXPECT_LE(slider->value() - last, 0.01f + 1e-6f);
        last = slider->value();
        ++framesToFill;
    }
    // Filling from 0 to 1 in steps of at most 0.01 needs 100 frames. The two spare ones leave room
    // for a sum of float steps that ends just short of 1.
    EXPECT_GE(framesToFill, 100);
    EXPECT_LE(framesToFill, 102);
    EXPECT_FALSE(h.game->mainScene()) << "the main scene waits behind the loading screen";

    // The mask fades in over 0.3 s (OutQuad: more than half way after a third of the time).
    h.frames(7);
    // Seven frames are 0.117 s, or 0.39 of the fade. OutQuad gives 1 - 0.61 * 0.61, about 0.63,
    // while a linear fade would still be at 0.39 and fail.
    EXPECT_GT(mask->Mask()->color.a, 0.5f);
    EXPECT_LT(mask->Mask()->color.a, 1.0f);
    h.frames(12);
    // Nineteen frames have now passed, about 0.317 s, so the fade of 0.3 s is complete.
    EXPECT_FLOAT_EQ(mask->Mask()->color.a, 1.0f);
    EXPECT_FALSE(h.engine.panels().get(UILoadingPanel::kName));
    h.frames(1);
    ASSERT_TRUE(h.game->mainScene()) << "the main scene activates the frame after the loading screen closes";
    EXPECT_EQ(h.engine.scenes().activeScene(), 1);

    // Then the mask waits 0.3 s, fades out over 0.5 s and closes.
    h.advance(0.3 + 0.5 + 0.05);
    EXPECT_FALSE(h.engine.panels().get(UIBlackMaskPanel::kName));
    // The count covers all the engine's routines, so another one left running at this point would
    // fail here too.
    EXPECT_EQ(h.engine.routines().activeCount(), 0u) << "the loading routine has ended";
}

// The index is set straight in the settings, without a document, and must reach both the
// scene-change event and the scene that becomes active.
TEST(StartupSequence, ChangedMainSceneIndexIsTheSceneThatLoads) {
    GameSettingsInstaller settings;
    settings.m_SceneIndexSetttings.MainScene = 3;
    GameHarness h(settings);
    h.start();
    ASSERT_TRUE(h.runUntil("Event_GameStateChange", "_GameStateChange", "InitMainScene"));
    EXPECT_EQ(h.find("Event_ChangeSceneWithLoading")->field("_SceneIndex"), "3");
    EXPECT_EQ(h.engine.scenes().activeScene(), 3);
}

// Two harnesses run one after the other in the same process, so state left behind by the first
// would show up as a difference in the second.
TEST(StartupSequence, SameSeedSameTrace) {
    auto run = [] {
        GameHarness h;
        h.start();
        h.advance(4.0);
        std::string text;
        // Type, fields and frame number of every line go into the text, so an event that comes one
        // frame later is a difference even when the order is the same.
        for (const auto& line : h.trace)
            text += line.type + line.fields.dump() + std::to_string(line.frame) + "\n";
        return text;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace atelier
