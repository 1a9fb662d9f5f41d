// The screens after a finished level, as the bot meets them through the real input path on the headless
// clock: success, the unlock screen and the store, the big-level reward, the lottery and the next level, the
// furniture room after a big level, the salesman's offer between levels, and a stretch of six levels that
// passes the first big-level reward.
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
// makeup_rewards with two objects on the progress bar ("5_3" first), so that a full bar leads to the unlock
// screen.
const fs::path kMakeupUnlocks = fs::path(ATELIER_TEST_DATA_DIR) / "makeup_unlocks";

struct RewardBotRun {
    RewardBotRun(int level, int levels, std::uint64_t seed, const fs::path& data = kMakeupRewards,
           int unlockPercent = -1)
        : h({}, seed, nullptr, data) {
        h.memoryStore.setInt("Level", level);
        h.memoryStore.setInt("ShowLevel", level);
        if (unlockPercent >= 0) h.memoryStore.setInt("NowUnlockPercent", unlockPercent);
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
    // With `all`, also the unlock screen, the furniture room and each store shown for an earned object (as
    // "UIStorePanel " and the object's id).
    std::vector<std::string> chain(bool all = false) const {
        std::vector<std::string> out;
        for (const auto& line : h.trace) {
            if (line.type == "@panel" && line.field("action") == "open") {
                const std::string panel = line.field("panel");
                if (panel == "UISuccessPanel" || panel == "UIDayRewardPanel" || panel == "UILotteryPanel" ||
                    panel == "UIModelsTakeObjPanel" || panel == "UIStartPanel" ||
                    (all && (panel == "UIUnlockPanel" || panel == "UIFurniturePanel")))
                    out.push_back(panel);
            }
            if (all && line.type == "Event_UI_OpenStorePanel") out.push_back("UIStorePanel " + storeIdOf(line));
            if (line.type == "Event_GameStateChange" && line.field("_GameStateChange") == "NextLevelPart1")
                out.push_back("NextLevelPart1");
        }
        return out;
    }

    // Whether the store was opened to show the object `id` flying in.
    bool storeShowed(const std::string& id) const {
        for (const auto* line : h.all("Event_UI_OpenStorePanel"))
            if (storeIdOf(*line) == id) return true;
        return false;
    }
    static std::string storeIdOf(const testing::TraceLine& line) {
        const auto single = line.fields.find("m_single");
        if (single == line.fields.end() || !single->contains("m_UnlockId")) return {};
        return (*single)["m_UnlockId"].get<std::string>();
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

// Level 8 ends a big level, is a one-of-three level and, from 75 %, fills the bar: success, the unlock screen
// (and the store when its ad is watched), the big-level reward, the lottery, the next level; the furniture
// room opens by itself after the big level, closes, and the next level is played to its end.
TEST(RewardChain, AFullBarOnABigLevelsEndLeadsThroughEveryScreenToTheNextLevel) {
    int watched = 0, declined = 0;
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        RewardBotRun run(8, 2, seed, kMakeupUnlocks, 75);
        ASSERT_EQ(run.bot->outcome(), AutoplayBot::Outcome::Finished) << run.bot->error();
        const bool taken = run.storeShowed("5_3");
        (taken ? watched : declined) += 1;
        std::vector<std::string> expected = {"UIStartPanel", "UISuccessPanel", "UIUnlockPanel"};
        if (taken) expected.push_back("UIStorePanel 5_3");
        expected.insert(expected.end(), {"UIDayRewardPanel", "UILotteryPanel"});
        // The lottery's second box, when the bot opens it, shows its object in the store over the lottery.
        if (run.storeShowed("5_10"))
            expected.push_back("UIStorePanel 5_10");
        expected.insert(expected.end(), {"NextLevelPart1", "UIFurniturePanel", "UIStartPanel", "UISuccessPanel"});
        const std::vector<std::string> chain = run.chain(true);
        ASSERT_GE(chain.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(chain.begin(), chain.begin() + expected.size()), expected);
        // The unlock screen's outcome is saved: the colour is earned, or it waits for the next full bar.
        const auto colours = run.h.store.get("ListOfUnlockObjOfPaintColor");
        ASSERT_TRUE(colours.has_value());
        EXPECT_EQ(std::get<std::string>(*colours).find("5_3") != std::string::npos, taken);
        EXPECT_EQ(run.bot->creditedLevels(), 2);
    }
    EXPECT_GT(watched, 0);
    EXPECT_GT(declined, 0);
}

// After level 12 the big-level reward ends the level and the salesman comes before the next one, once the
// furniture room has closed; the level after is played.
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
