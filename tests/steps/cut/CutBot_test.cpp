// The bot cuts like a player: it holds the finger down, lets go now and then, and plays the cutting levels
// of tests/data/cut_levels to the end.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/settings/GameSettingsRead.h"
#include "program/autoplay_bot.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

using testing::GameHarness;

TEST(CutBot, PlaysCuttingLevelsThroughPausesToTheirEnd) {
    const std::filesystem::path folder = std::filesystem::path(ATELIER_TEST_DATA_DIR) / "cut_levels";
    GameHarness harness(LoadGameSettings(folder), 3, nullptr, folder);
    AutoplayBot::Options options;
    options.levels = 3;
    AutoplayBot bot(harness.engine, *harness.game, harness.finger, options);
    harness.start();
    const double end = harness.engine.clock().time() + 200.0;
    while (bot.outcome() == AutoplayBot::Outcome::Playing && harness.engine.clock().time() < end) {
        bot.beforeFrame();
        harness.frames(1);
    }
    ASSERT_EQ(bot.outcome(), AutoplayBot::Outcome::Finished) << bot.error();
    // Three cuts, with releases in between that paused them, and the makeup after the second.
    int cuts = 0;
    for (const auto* line : harness.all("@step")) cuts += line->field("state") == "Cut";
    EXPECT_EQ(cuts, 3);
    EXPECT_GT(harness.all("Event_PromptState").size(), 10u);
    EXPECT_EQ(harness.all("Event_ChooseButtonClick").size(), 1u);
}

}  // namespace
}  // namespace atelier
