// Level construction on the real game: the analysis of a level's steps, its room, the parameters of the
// step being built, the pre-start of the fur levels and the steps it cannot build yet.
#include "level/LevelCreate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MainSceneInstaller.h"
#include "platform/resources/log_capture.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/ResourceEvents.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

using testing::GameHarness;

struct LevelCreateTest : ::testing::Test {
    void SetUp() override {
        h.start();
        ASSERT_TRUE(h.runUntil("Event_AnalyseLevel"));
        s = h.game->mainScene();
        levels = &h.game->initScene()->gameConfigRead->Levels;
        level = h.game->initScene()->levelFacade.get();
        h.advance(0.5);  // the first level's room stands
    }
    // Plays the level counter `n` from now on, with its steps replaced when given.
    void useLevel(int n, const std::string& steps = {}) {
        if (!steps.empty()) (*levels)[n].StepStr = steps;
        h.game->initScene()->dataSave->Level = n;
    }
    void analyse() { h.engine.bus().publish(Event_AnalyseLevel{}); }
    // The room objects standing under the game room anchor.
    std::vector<std::string> rooms() const {
        std::vector<std::string> names;
        Transform& anchor = *s->stage.roomFacade->gameRoom;
        for (std::size_t i = 0; i < anchor.childCount(); ++i)
            if (!anchor.child(i).gameObject().isDestroyed())
                names.push_back(anchor.child(i).gameObject().name());
        return names;
    }
    // Steps started other than the Changing step of every step change.
    std::size_t startedSteps() const {
        std::size_t n = 0;
        for (const auto* line : h.all("@step")) n += line->field("state") != "Changing";
        return n;
    }
    // Builds step `n` of the analysed level as the stage director does.
    void build(int n) {
        level->SetNowStep(n);
        s->levelCreate->Create();
    }

    GameHarness h;
    MainSceneServices* s = nullptr;
    std::map<int, GameConfig::SingleLevel>* levels = nullptr;
    LevelFacade* level = nullptr;
};

TEST_F(LevelCreateTest, AnalysisSplitsTheStepsAndStartsTheLevelAtStepZero) {
    useLevel(3, "1,3+1+1_2_3,4+1+1001_1002");
    level->SetNowStep(2);
    level->StepIndexes() = {9, 9, 9, 9};
    analyse();
    EXPECT_EQ(s->levelCreate->Steps(), (std::vector<std::string>{"1", "3+1+1_2_3", "4+1+1001_1002"}));
    EXPECT_EQ(level->StepIndexes(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(level->AllStep, 3);
    EXPECT_EQ(level->NowStep(), 0);
    EXPECT_EQ(h.game->initScene()->dataInGame->Step.value(), 0) << "the run-wide step is the one reset";
}

TEST_F(LevelCreateTest, ARoomIsBuiltAfterTheDelayAndOnlyWhenTheRoomChanges) {
    ASSERT_EQ(rooms(), (std::vector<std::string>{"Room_1"})) << "the first level plays in the studio";
    RoomFacade& facade = *s->stage.roomFacade;

    // Shipped levels 6 and 15 are puzzles ("7+..."), level 7 paints nails ("8+...").
    useLevel(6);
    analyse();
    const double analysedAt = h.engine.clock().time();
    while (rooms() != std::vector<std::string>{"Room_3"} && h.engine.clock().time() < analysedAt + 1.0)
        h.frames(1);
    ASSERT_EQ(rooms(), (std::vector<std::string>{"Room_3"}));
    EXPECT_NEAR(h.engine.clock().time() - analysedAt, 0.2, GameHarness::kFrame + 1e-6);
    EXPECT_EQ(facade.m_NowRoomIndex, 3);
    ASSERT_TRUE(facade.View);
    EXPECT_EQ(facade.View->m_RoomIndex, 3);
    EXPECT_TRUE(facade.View->transform().localPosition() == Vector3(0.0f));
    EXPECT_NE(dynamic_cast<IRoomPuzzle*>(facade.View.get()), nullptr);
    const Ref<RoomView> puzzleRoom = facade.View;

    useLevel(15);  // another puzzle: the desk stays as it is
    analyse();
    h.advance(0.5);
    EXPECT_EQ(facade.View, puzzleRoom.get());
    EXPECT_EQ(rooms(), (std::vector<std::string>{"Room_3"}));

    useLevel(7);  // nails: a new room
    analyse();
    h.advance(0.5);
    EXPECT_FALSE(puzzleRoom) << "the desk is gone";
    EXPECT_EQ(rooms(), (std::vector<std::string>{"Room_4"}));
    EXPECT_EQ(facade.m_NowRoomIndex, 4);
    EXPECT_NE(dynamic_cast<IRoomDyeNails*>(facade.View.get()), nullptr);
}

TEST_F(LevelCreateTest, BuildingAStepReadsItsTargetsAndNeeds) {
    struct Case {
        const char* step;
        std::vector<int> targets, needs;
    };
    const std::vector<int> before{77, 78};
    const Case cases[] = {
        {"4+1+3_1005_2001", {1}, {3, 1005, 2001}},
        {"4+2", {2}, {}},
        {"4", {}, {}},
        {"7+2", {2}, {}},       // a puzzle reads its own even while it cannot be built yet
        {"5", before, before},  // erasing has no parameters: the lists stay as they were
        {"11", before, before},
    };
    for (const Case& c : cases) {
        useLevel(3, c.step);
        analyse();
        level->TargetIndexes() = before;
        level->NeedIndexes() = before;
        build(1);
        EXPECT_EQ(level->TargetIndexes(), c.targets) << c.step;
        EXPECT_EQ(level->NeedIndexes(), c.needs) << c.step;
    }
}

TEST_F(LevelCreateTest, AStepThatCannotBeBuiltLogsAndBuildsNothing) {
    struct Case {
        const char* steps;
        int step;
        const char* logged;
    };
    const Case cases[] = {
        {"7+2", 1, "step 1 \"7+2\" of level 3 has code 7 (Puzzle)"},
        {"4+1+3,5", 2, "step 2 \"5\" of level 3 has code 5 (Erase)"},
        {"12", 1, "has code 12, which is no step"},
        {"4+1+3", 2, "there is no step 2 in level 3"},
    };
    for (const Case& c : cases) {
        useLevel(3, c.steps);
        analyse();
        h.advance(0.5);
        h.engine.scene().createObject("Tool", s->stage.controlObjs.get());
        const std::size_t stepLines = startedSteps();
        testing::LogCapture log;
        build(c.step);
        EXPECT_EQ(log.count(c.logged), 1) << c.steps;
        EXPECT_EQ(startedSteps(), stepLines) << c.steps << ": no step starts";
        ASSERT_EQ(s->stage.controlObjs->childCount(), 1u) << c.steps;
        EXPECT_FALSE(s->stage.controlObjs->child(0).gameObject().isDestroyed()) << c.steps << ": tools stay";
        h.engine.scene().destroyChildren(*s->stage.controlObjs);
        h.frames(1);
    }
}

// A step of a kind this build cannot make yet is no dead end: the title says so and the skip is offered; the
// level waits for the player (the playing screen's next button) rather than rushing past.
TEST_F(LevelCreateTest, AStepThatCannotBeBuiltYetIsOfferedForSkipping) {
    useLevel(3, "4+1+3,5");
    analyse();
    h.advance(0.5);
    const double before = h.engine.clock().time();
    const std::size_t nexts = h.all("Event_GameProcessNext").size();
    build(2);
    const testing::TraceLine* title = h.find("Event_ChangeTitle", "Title", LevelCreate::kStepNotReadyTitle);
    ASSERT_TRUE(title);
    EXPECT_GE(title->t, before);
    ASSERT_EQ(h.all("Event_StepNotReady").size(), 1u);
    EXPECT_EQ(h.all("Event_GameProcessNext").size(), nexts);
    // A code that is no step at all is a document fault, which validation refuses: nothing is offered.
    useLevel(3, "12");
    analyse();
    h.advance(0.5);
    build(1);
    EXPECT_EQ(h.all("Event_StepNotReady").size(), 1u);
}

TEST_F(LevelCreateTest, TheMakeupStepShowsTheModelClearsTheToolsAndStarts) {
    useLevel(3, "4+1+3_1005");
    analyse();
    h.engine.bus().publish(Event_Res_CreateModel{});
    ModelView* view = s->modelFacade->View(0);
    ASSERT_NE(view, nullptr);
    view->gameObject().setActive(false);  // as a cutting step leaves it
    GameObject& tool = h.engine.scene().createObject("Scissor", s->stage.controlObjs.get());
    build(1);
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_TRUE(tool.isDestroyed());
    ASSERT_TRUE(h.find("@step", "state", "Makeup"));
    EXPECT_EQ(s->controller->CurrentKind(), PlayProcessStates::Makeup);
}

TEST_F(LevelCreateTest, AFurLevelReadsItsFurPlaceAndKindAtPreStart) {
    struct Case {
        int level;
        std::vector<int> targets;
    };
    // Shipped level 9 glues straight fur at place 1 ("9+1_1"), level 12 shaves curly fur at place 5
    // ("10+5_2").
    const Case cases[] = {{9, {1, 1}}, {12, {5, 2}}};
    for (const Case& c : cases) {
        useLevel(c.level);
        analyse();
        level->TargetIndexes().clear();
        h.engine.bus().publish(Event_Res_CreatePreModelEnter{});
        EXPECT_EQ(level->TargetIndexes(), c.targets) << c.level;
    }
    // Any other first step leaves the pre-start alone.
    useLevel(3, "4+1+3");
    analyse();
    level->TargetIndexes() = {42};
    testing::LogCapture log;
    h.engine.bus().publish(Event_Res_CreatePreModelEnter{});
    EXPECT_EQ(level->TargetIndexes(), (std::vector<int>{42}));
    EXPECT_EQ(log.count("LevelCreate"), 0);
}

}  // namespace
}  // namespace atelier
