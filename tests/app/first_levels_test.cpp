// A player's first levels from the start screen to the next model, played with the finger: the model walks
// in, start, one accessory, the photo and the coins, Claim, and the next level.
#include <gtest/gtest.h>

#include <filesystem>

#include "character/ModelFacade.h"
#include "components/ModelPoint.h"
#include "level/LevelFacade.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_probe.h"
#include "shared/Module_DataInGame.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

using testing::GameHarness;
using testing::TraceLine;

using testing::kMakeupOnly;

// Runs until the game state changes to `state` for the `nth` time (0 the first), at most `limit` seconds.
bool runUntilState(GameHarness& harness, std::string_view state, std::size_t nth, double limit) {
    const double end = harness.engine.clock().time() + limit;
    while (harness.engine.clock().time() < end) {
        std::size_t seen = 0;
        for (const TraceLine& line : harness.trace)
            if (line.type == "Event_GameStateChange" && line.field("_GameStateChange") == state &&
                seen++ == nth)
                return true;
        harness.frames(1);
    }
    return false;
}

double timeOf(const GameHarness& harness, std::string_view type, const char* field, std::string_view value,
              std::size_t nth = 0) {
    std::size_t seen = 0;
    for (const TraceLine& line : harness.trace)
        if (line.type == type && (!field || line.field(field) == value) && seen++ == nth) return line.t;
    return -1.0;
}

TEST(FirstLevels, TwoMakeupLevelsPlayedWithTheFinger) {
    GameHarness harness({}, 3, nullptr, kMakeupOnly);
    harness.start();
    const LevelFacade& level = *harness.game->initScene()->levelFacade;

    for (std::size_t played = 0; played < 2; ++played) {
        SCOPED_TRACE(::testing::Message() << "level " << played + 1);
        ASSERT_TRUE(harness.tapWhenShown("Btn_Start", 30.0));
        ASSERT_TRUE(harness.tapWhenShown("ChooseButton"));
        // The tap ends the step: the accessory stays on the model as she poses.
        ModelView* model = harness.game->mainScene()->modelFacade->View(0);
        ASSERT_NE(model, nullptr);
        const int number = level.NeedIndexes().at(0);
        const Transform* point =
            number < 1000 ? model->M_Model->M_HeadDecorationsPoint() : model->M_Model->M_ChestPoint();
        ASSERT_NE(point, nullptr);
        bool worn = false;
        for (std::size_t i = 0; i < point->childCount(); ++i)
            worn =
                worn || point->child(i).gameObject().name().rfind("Makeup_" + std::to_string(number), 0) == 0;
        EXPECT_TRUE(worn) << "Makeup_" << number;
        ASSERT_TRUE(runUntilState(harness, "Success", played, 5.0));
        ASSERT_TRUE(harness.tapWhenShown("Btn_Claim"));
        ASSERT_TRUE(runUntilState(harness, "NextLevelPart2", played, 20.0));
        EXPECT_EQ(level.Level(), static_cast<int>(played) + 2);
    }
    EXPECT_EQ(harness.game->initScene()->dataSave->Coin.value(), 100 + 130 + 140);

    // The road of the first level on the trace: start, the step, success, the screen, coins, the next level.
    const double start = timeOf(harness, "Event_GameStateChange", "_GameStateChange", "Start");
    const double makeup = timeOf(harness, "@step", "state", "Makeup");
    const double success = timeOf(harness, "Event_GameStateChange", "_GameStateChange", "Success");
    const double screen = timeOf(harness, "@panel", "panel", "UISuccessPanel");
    const double coins = timeOf(harness, "Event_CollectCoin", nullptr, {});
    const double part1 = timeOf(harness, "Event_GameStateChange", "_GameStateChange", "NextLevelPart1");
    const double part2 = timeOf(harness, "Event_GameStateChange", "_GameStateChange", "NextLevelPart2");
    EXPECT_LT(0.0, start);
    EXPECT_NEAR(makeup - start, 0.21, 0.02);
    EXPECT_LT(makeup, success);
    EXPECT_NEAR(screen - success, 0.91, 0.02);
    EXPECT_LT(screen, coins);
    EXPECT_NEAR(part1 - coins, 2.0, 0.02);
    EXPECT_NEAR(part2 - part1, 3.0, 0.02);
}

}  // namespace
}  // namespace atelier
