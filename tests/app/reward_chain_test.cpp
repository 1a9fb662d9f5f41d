// The screens after a finished level, as the bot meets them through the real input path on the headless
// clock: success, the big-level reward, the lottery and the next level, the salesman's offer between levels,
// and a stretch of six levels that passes the first big-level reward.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program/autoplay_bot.h"
#include "screens/stand_in_panels.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

namespace fs = std::filesystem;
using testing::GameHarness;

// makeup_only with the shipped one-of-three and models-take queues (the bar's queue stays empty, so no
// unlock screen comes).
const fs::path kMakeupRewards = fs::path(ATELIER_TEST_DATA_DIR) / "makeup_rewards";

struct RewardBotRun {
    RewardBotRun(int level, int levels, std::uint64_t seed, const fs::path& data = kMakeupRewards)
        : h({}, seed, nullptr, data) {
        h.memoryStore.setInt("Level", level);
        h.memoryStore.setInt("ShowLevel", level);
        AutoplayBot::Options options;
        options.levels = levels;
        options.seed = seed;
        bot = std::make_unique<AutoplayBot>(h.engine, *h.game, h.finger, options);
        h.start();
        while (bot->outcome() == AutoplayBot::Outcome::Playing && h.engine.clock().time() < 600.0) {
            bot->beforeFrame();
            h.frames(1);
        }
    }
    // The screens opened and the flow's steps, in order, from the trace.
    std::vector<std::string> chain() const {
        std::vector<std::string> out;
        for (const auto& line : h.trace) {
            if (line.type == "@panel" && line.field("action") == "open") {
                const std::string panel = line.field("panel");
                if (panel == "UISuccessPanel" || panel == "UIDayRewardPanel" || panel == "UILotteryPanel" ||
                    panel == "UIModelsTakeObjPanel" || panel == "UIStartPanel")
                    out.push_back(panel);
            }
            if (line.type == "Event_GameStateChange" && line.field("_GameStateChange") == "NextLevelPart1")
                out.push_back("NextLevelPart1");
        }
        return out;
    }

    GameHarness h;
    std::unique_ptr<AutoplayBot> bot;
};

TEST(RewardChain, SuccessLeadsThroughTheBigLevelRewardAndTheLotteryToTheNextLevel) {
    for (const std::uint64_t seed : {1u, 5u}) {
        SCOPED_TRACE(seed);
        RewardBotRun run(8, 1, seed);
        ASSERT_EQ(run.bot->outcome(), AutoplayBot::Outcome::Finished) << run.bot->error();
        const std::vector<std::string> expected = {"UIStartPanel",     "UISuccessPanel", "UIDayRewardPanel",
                                                   "UILotteryPanel",   "NextLevelPart1"};
        EXPECT_EQ(run.chain(), expected);
    }
}

// After level 12 the big-level reward ends the level and the salesman comes before the next one; the
// furniture room, not in the game yet, closes at once; the level after is played.
TEST(RewardChain, TheSalesmansOfferComesBetweenLevelsAndTheGameGoesOn) {
    RewardBotRun run(12, 2, 5);
    ASSERT_EQ(run.bot->outcome(), AutoplayBot::Outcome::Finished) << run.bot->error();
    const std::vector<std::string> chain = run.chain();
    const std::vector<std::string> head(chain.begin(), chain.begin() + std::min<std::size_t>(chain.size(), 6));
    const std::vector<std::string> expected = {"UIStartPanel",         "UISuccessPanel", "UIDayRewardPanel",
                                               "NextLevelPart1", "UIModelsTakeObjPanel", "UIStartPanel"};
    EXPECT_EQ(head, expected);
    EXPECT_TRUE(run.h.find("Event_UI_ClsoeFurniturePanel"));
    EXPECT_TRUE(run.h.find("Event_SalesmanOut"));
}

// Six makeup levels pass the first big level's reward; the bot's choices come from its seed, so a run is the
// same every time.
TEST(RewardChain, SixLevelsPassTheBigLevelRewardTheSameWayEveryRun) {
    RewardBotRun first(1, 6, 3, testing::kMakeupOnly);
    ASSERT_EQ(first.bot->outcome(), AutoplayBot::Outcome::Finished) << first.bot->error();
    EXPECT_EQ(first.bot->creditedLevels(), 6);
    EXPECT_TRUE(first.h.find("@panel", "panel", "UIDayRewardPanel"));
    RewardBotRun again(1, 6, 3, testing::kMakeupOnly);
    EXPECT_EQ(first.chain(), again.chain());
    EXPECT_EQ(first.h.all("Event_SDK_OpenRewardAd").size(), again.h.all("Event_SDK_OpenRewardAd").size());
    EXPECT_EQ(first.h.trace.size(), again.h.trace.size());
}

// Over a handful of seeds the bot both watches ads and declines offers.
TEST(RewardChain, TheBotWatchesSomeOffersAndDeclinesOthers) {
    int watched = 0, declined = 0;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        RewardBotRun run(8, 1, seed);
        ASSERT_EQ(run.bot->outcome(), AutoplayBot::Outcome::Finished) << run.bot->error();
        const bool ad = run.h.find("Event_SDK_OpenRewardAd", "m_Name", "RewardAd_GetDayCompleteCoin_");
        (ad ? watched : declined) += 1;
    }
    EXPECT_GT(watched, 0);
    EXPECT_GT(declined, 0);
}

}  // namespace
}  // namespace atelier
