// The cutting step, played through the real game with the finger: hold to cut, let go to pause, and the
// level goes on once the garment is cut.
#include "steps/cut/PlayProcessState_Cut.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/MainSceneInstaller.h"
#include "app/settings/GameSettingsRead.h"
#include "level/LevelFacade.h"
#include "shared/Module_DataInGame.h"
#include "steps/cut/TimeLineFacade.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

using testing::GameHarness;

constexpr glm::vec2 kCentre{360.0f, 640.0f};

struct CutPlayer {
    explicit CutPlayer(GameSettingsInstaller settings = LoadGameSettings(ShippedDataFolder()))
        : h(std::move(settings)) {}

    // Level 1 is played with these steps; the game is run until the cut has started.
    void bootWith(const std::string& steps, int cloth = 1) {
        h.start();
        ASSERT_TRUE(h.runUntil("Event_GameStateChange", "_GameStateChange", "InitLoadingScene"));
        h.game->initScene()->gameConfigRead->Levels[1].StepStr = steps;
        h.game->initScene()->gameConfigRead->Levels[1].ClothIndex = cloth;
        ASSERT_TRUE(h.runUntil("Event_ShowStartButton", nullptr, {}, 20.0));
        data = h.game->initScene()->dataInGame.get();
        h.advance(0.5);
        ASSERT_TRUE(h.tap("Btn_Start"));
        ASSERT_TRUE(h.runUntil("@step", "state", "Cut", 5.0));
        h.advance(0.3);
        timeLine = h.game->mainScene()->timeLineFacade.get();
    }
    float clock() const { return timeLine->Time(); }
    const TimeLineConfig::SinglePointInfo& point(std::size_t k) {
        points = timeLine->TimeLineObjIndexChoose(TimeLineObjIndex::TimeLineType::Avatar)->StartInfos();
        return points.at(k);
    }
    // Holds the finger down for `seconds`.
    void hold(double seconds) {
        h.press(kCentre);
        h.advance(seconds);
    }
    void letGo(double seconds) {
        h.release();
        h.advance(seconds);
    }

    GameHarness h;
    Module_DataInGame* data = nullptr;
    TimeLineFacade* timeLine = nullptr;
    std::vector<TimeLineConfig::SinglePointInfo> points;
};

struct CutStepTest : ::testing::Test, CutPlayer {
    using CutPlayer::CutPlayer;
};

TEST_F(CutStepTest, NothingMovesUntilTheFingerIsDownAndTheSwingHasArrived) {
    bootWith("1");
    EXPECT_TRUE(h.find("Event_ChangeTitle", "Title", PlayProcessState_Cut::kTitle));
    EXPECT_TRUE(h.find("Event_PromptState", "_show", "true"));
    h.advance(2.0);
    EXPECT_FLOAT_EQ(clock(), 0.0f);
    EXPECT_EQ(data->Process.value(), 0);
    const float start = point(0).Time;
    hold(0.3);  // still swinging in
    EXPECT_FLOAT_EQ(clock(), 0.0f);
    hold(1.0);
    EXPECT_GT(clock(), start);
    EXPECT_LT(clock(), point(0).EndTime);
}

TEST_F(CutStepTest, AReleaseInALineStopsTheCutAndTheNextPressResumesThere) {
    bootWith("1");
    hold(2.0);
    h.release();
    h.frames(1);
    const float stopped = clock();
    h.advance(2.0);
    EXPECT_FLOAT_EQ(clock(), stopped);  // a line stands still without the finger
    hold(0.5);                           // swinging back in
    EXPECT_NEAR(clock(), stopped, 1e-4f);
    hold(1.0);
    EXPECT_GT(clock(), stopped);
}

TEST_F(CutStepTest, AReleaseBetweenLinesResumesAtTheNextLinesStart) {
    bootWith("1");
    // Hold through the first line and let go while the scissors swing to the next.
    hold(1.0);
    while (clock() < point(0).EndTime + 0.2f) h.frames(1);
    h.release();
    h.advance(3.0);
    EXPECT_LT(clock(), point(1).Time + 0.05f);
    hold(0.62);
    hold(0.3);
    EXPECT_GE(clock(), point(1).Time);
    EXPECT_LT(clock(), point(1).Time + 0.4f);
}

TEST_F(CutStepTest, AReleaseJustBeforeALinesEndLetsTheLineFinish) {
    bootWith("1");
    hold(1.0);
    const float ignore = h.game->settings().m_PlayProcessSettings.cutSettings.IgnoreTime;
    while (clock() < point(0).EndTime - ignore * 0.5f) h.frames(1);
    letGo(1.5);
    EXPECT_GE(clock(), point(0).EndTime);  // the line ran to its end by itself
    EXPECT_LT(clock(), point(1).Time);      // and stopped there
}

// Letting go near the last line's end, just before it (the line finishes by itself) or in the closing stretch
// after it: the cut ends all the same. The player is not left before a garment with no line left on it,
// told to cut along the dashed line, waiting for a press nothing asks for.
TEST(CutLastLine, ALetGoAroundTheLastLinesEndStillEndsTheCut) {
    for (const int cloth : {1, 2, 5, 6})
        for (const float grace : {-0.9f, -0.2f, 0.5f, 2.0f}) {
            CutPlayer t;
            t.bootWith("1,4+1+1_2_3", cloth);
            const float ignore = t.h.game->settings().m_PlayProcessSettings.cutSettings.IgnoreTime;
            const std::size_t lines =
                t.timeLine->TimeLineObjIndexChoose(TimeLineObjIndex::TimeLineType::Avatar)->StartInfos().size();
            ASSERT_GE(lines, 1u);
            const float lastEnd = t.point(lines - 1).EndTime;
            t.h.press(kCentre);
            const double end = t.h.engine.clock().time() + 60.0;
            while (t.clock() < lastEnd + ignore * grace && t.h.engine.clock().time() < end) t.h.frames(1);
            ASSERT_FALSE(t.h.find("Event_GameProcessNext"));
            t.letGo(5.0);
            EXPECT_TRUE(t.h.find("Event_GameProcessNext"))
                << "garment " << cloth << ", let go " << grace << " grace times after the last line's end: the cut stands at "
                << t.data->Process.value() << " %";
        }
}

TEST_F(CutStepTest, HoldingToTheEndCutsTheGarmentAndTheLevelGoesOn) {
    bootWith("1,4+1+1_2_3", 6);
    int lastProcess = 0;
    const double end = h.engine.clock().time() + 60.0;
    h.press(kCentre);
    while (!h.find("Event_GameProcessNext") && h.engine.clock().time() < end) {
        h.frames(1);
        // The figure climbs by one at a time, and is made whole at the end.
        if (data->Process.value() != 100) {
            ASSERT_LE(data->Process.value() - lastProcess, 1);
        }
        lastProcess = data->Process.value();
    }
    h.release();
    EXPECT_TRUE(h.find("Event_GameProcessNext"));
    EXPECT_EQ(lastProcess, 100);
    EXPECT_TRUE(h.runUntil("@step", "state", "Makeup", 5.0));
}

TEST_F(CutStepTest, ATimelineNamedForNeitherSideIsRejected) {
    bootWith("1");
    const GameSettingsInstaller& settings = h.game->settings();
    TimeLineObjIndex::Services services{h.engine.bus(), h.engine.routines(), h.engine.audio(),
                                        *h.game->mainScene()->effect,
                                        settings.m_LayerAndTagSettings.layerIndexSettings,
                                        settings.m_PlayProcessSettings.cutSettings};
    GameObject& stray = h.engine.scene().createObject("Clothes_TimeLine_1");
    auto& index = stray.addComponent<TimeLineObjIndex>(services);
    bool dressed = false;
    try {
        index.SetUp(*timeLine, [&](TimeLineObjIndex&) { dressed = true; });
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), TimeLineObjIndex::kBadName);
    }
    EXPECT_FALSE(dressed);
    // The level's own pair keeps its slots.
    EXPECT_NE(timeLine->TimeLineObjIndexChoose(TimeLineObjIndex::TimeLineType::Avatar), &index);
    EXPECT_NE(timeLine->TimeLineObjIndexChoose(TimeLineObjIndex::TimeLineType::Camera), &index);
}

struct CutWithUntunedSettings : CutStepTest {
    CutWithUntunedSettings() : CutStepTest(GameSettingsInstaller{}) {}
};

// Moves of no length and no grace time still let the player cut to the end, with or without letting go.
TEST_F(CutWithUntunedSettings, StillCutsToTheEnd) {
    bootWith("1");
    const double end = h.engine.clock().time() + 90.0;
    while (!h.find("Event_GameProcessNext") && h.engine.clock().time() < end) {
        hold(0.9);
        letGo(0.6);
    }
    EXPECT_TRUE(h.find("Event_GameProcessNext")) << "clock " << clock();
}

}  // namespace
}  // namespace atelier
