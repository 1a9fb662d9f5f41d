/*
 * Checks how the level manager leads the running game through a level: it asks for the analysis,
 * moves the step on at each request until the last one, then reports success, and it sends out the
 * first model. The tests call the manager or publish a request on the engine's bus, then read the
 * step from the level facade and the published events from the harness's trace.
 */
#include "level/LevelManager.h"

#include <gtest/gtest.h>

#include "shared/events/GameFlowEvents.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

using testing::GameHarness;
using testing::TraceLine;

struct LevelManagerTest : ::testing::Test {
    void SetUp() override {
        h.start();
        // A fatal failure in SetUp makes gtest skip the test body, so the two pointers below are
        // not used while still null.
        ASSERT_TRUE(h.runUntil("@step", "state", "Start"));
        // Both pointers are borrowed from scenes that belong to the game, so they are valid only
        // as long as h keeps it running.
        manager = h.game->mainScene()->levelManager.get();
        level = h.game->initScene()->levelFacade.get();
    }
    // The same event also announces other states, so the field decides what counts; the whole
    // trace since the start is searched.
    int successes() const {
        int n = 0;
        for (const auto* line : h.all("Event_GameStateChange"))
            if (line->field("_GameStateChange") == "Success") ++n;
        return n;
    }
    // The tests read the step straight after this call without running a frame, so they rely on
    // the request being handled during publish.
    void advanceRequest() { h.engine.bus().publish(Event_GameProcessNext{}); }

    GameHarness h;
    LevelManager* manager = nullptr;
    LevelFacade* level = nullptr;
};

TEST_F(LevelManagerTest, AsksForTheFirstAnalysisOneFrameAfterTheMainSceneIsUp) {
    // The main scene's services initialise in the frame the controller enters Start.
    const std::uint64_t sceneFrame = h.find("@step", "state", "Start")->frame;
    EXPECT_FALSE(h.find("Event_AnalyseLevel"));
    const TraceLine* analysis = h.runUntil("Event_AnalyseLevel", nullptr, {}, 1.0);
    ASSERT_TRUE(analysis);
    EXPECT_EQ(analysis->frame, sceneFrame + 1);
    h.advance(2.0);
    EXPECT_EQ(h.all("Event_AnalyseLevel").size(), 1u) << "once";
}

TEST_F(LevelManagerTest, StepsCountUpToTheLastAndTheNextRequestIsSuccess) {
    level->AllStep = 3;  // as the analysis of a three-step level leaves it
    manager->GameStart();
    EXPECT_EQ(level->NowStep(), 1);
    advanceRequest();
    EXPECT_EQ(level->NowStep(), 2);
    // Two requests in one frame at step 2: the first moves on, the second is the level's success.
    advanceRequest();
    // The step reaches AllStep with the request before, so this one must report success and leave
    // the step at 3, not 4.
    advanceRequest();
    EXPECT_EQ(level->NowStep(), 3);
    EXPECT_EQ(successes(), 1);
    EXPECT_EQ(h.game->initScene()->dataInGame->Step.value(), 3) << "the step stays through the success";
}

TEST_F(LevelManagerTest, AOneStepLevelSucceedsAtTheFirstRequest) {
    level->AllStep = 1;
    // GameStart sets step 1, which already equals AllStep, so the first request has no step left
    // to move to.
    manager->GameStart();
    advanceRequest();
    EXPECT_EQ(level->NowStep(), 1);
    EXPECT_EQ(successes(), 1);
}

TEST_F(LevelManagerTest, TheFirstModelIsTheRegularLevelsLookAndGarment) {
    // Shipped level 2 is garment 2 on look 2, "2_3_2"; even an offered VIP level starts from it.
    h.game->initScene()->dataSave->Level = 2;
    h.game->initScene()->dataInGame->IsVip = true;
    manager->InitLevelFirst();
    const TraceLine* model = h.find("Event_Res_CreateModel");
    ASSERT_TRUE(model);
    const auto& index = model->fields["m_ModelIndex"];
    EXPECT_EQ(index["m_ClothIndex"], 2);
    // The look's numbers are skin, hair and eyes; the skin number serves both body and face, so
    // only the hair is 3.
    EXPECT_EQ(index["m_BodySkinIndex"], 2);
    EXPECT_EQ(index["m_FaceSkinIndex"], 2);
    EXPECT_EQ(index["m_HairIndex"], 3);
    EXPECT_EQ(index["m_EyesIndex"], 2);
    EXPECT_EQ(index["m_KindIndex"], 1);
    EXPECT_EQ(index["m_HeadIndex"], 1);
    const TraceLine* preEnter = h.find("Event_Res_CreatePreModelEnter");
    ASSERT_TRUE(preEnter);
    // Both pointers lead into the trace's one array, so their distances from its start give the
    // order in which the events were recorded.
    EXPECT_GT(preEnter - h.trace.data(), model - h.trace.data()) << "the pre-entrance follows the model";
}

}  // namespace
}  // namespace atelier
