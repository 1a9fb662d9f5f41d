// The autoplay bot: it plays through the real input path, stops once its levels are credited and reports
// what it cannot play.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sqlite/sqlite_key_value_store.h"
#include "program/autoplay_bot.h"
#include "program/command_line.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

namespace fs = std::filesystem;
using testing::GameHarness;

using testing::kMakeupOnly;

// Runs the harness's game with the bot until it stops (or the game-time limit passes).
AutoplayBot::Outcome playWithBot(GameHarness& harness, AutoplayBot& bot, double limitSeconds) {
    harness.start();
    const double end = harness.engine.clock().time() + limitSeconds;
    while (bot.outcome() == AutoplayBot::Outcome::Playing && harness.engine.clock().time() < end) {
        bot.beforeFrame();
        harness.frames(1);
    }
    return bot.outcome();
}

int savedInt(IKeyValueStore& store, const char* key) {
    const std::optional<StoredValue> value = store.get(key);
    return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : -1;
}

TEST(AutoplayBot, PlaysMakeupLevelsUntilTheAskedNumberIsCredited) {
    GameHarness harness({}, 7, nullptr, kMakeupOnly);
    AutoplayBot::Options options;
    options.levels = 2;
    AutoplayBot bot(harness.engine, *harness.game, harness.finger, options);
    ASSERT_EQ(playWithBot(harness, bot, 120.0), AutoplayBot::Outcome::Finished) << bot.error();
    EXPECT_EQ(bot.creditedLevels(), 2);
    EXPECT_EQ(savedInt(harness.store, "Level"), 3);
    EXPECT_EQ(savedInt(harness.store, "Coin"), 100 + 130 + 140);
    // It pressed what a player presses: start, one choice, Claim; each level once.
    EXPECT_EQ(harness.all("Event_ChooseButtonClick").size(), 2u);
    EXPECT_EQ(harness.all("Event_CollectCoin").size(), 2u);
}

TEST(AutoplayBot, SkipsWithNextAStepTheGameCannotMakeYet) {
    // The first level puts on an accessory, then shreds, which this build cannot make: the game says so and
    // offers "next", and the bot presses it rather than giving up.
    GameHarness harness({}, 1, nullptr, fs::path(ATELIER_TEST_DATA_DIR) / "unplayable_step");
    AutoplayBot::Options options;
    options.levels = 1;
    AutoplayBot bot(harness.engine, *harness.game, harness.finger, options);
    ASSERT_EQ(playWithBot(harness, bot, 90.0), AutoplayBot::Outcome::Finished) << bot.error();
    EXPECT_TRUE(harness.find("Event_ChangeTitle", "Title", "这一步还在制作中"));
    const testing::TraceLine* offered = harness.find("Event_StepNotReady");
    ASSERT_TRUE(offered);
    // The skip is the bot's press, after a player's moment of reading.
    const std::vector<const testing::TraceLine*> nexts = harness.all("Event_GameProcessNext");
    ASSERT_FALSE(nexts.empty());
    EXPECT_GE(nexts.back()->t, offered->t + options.reactionSeconds);
}

TEST(AutoplayBot, ALevelWithoutProgressIsReportedAsStuck) {
    GameHarness harness({}, 1, nullptr, kMakeupOnly);
    AutoplayBot::Options options;
    // Nothing moves the level on while the loading screen runs, which is longer than this.
    options.stallSeconds = 1.0;
    AutoplayBot bot(harness.engine, *harness.game, harness.finger, options);
    ASSERT_EQ(playWithBot(harness, bot, 30.0), AutoplayBot::Outcome::Failed);
    EXPECT_NE(bot.error().find("level 1 made no progress for 1 s of game time"), std::string::npos)
        << bot.error();
}

TEST(AutoplayCommandLine, LevelsNeedsTheBotAndAPositiveCount) {
    const struct {
        std::vector<const char*> args;
        int exitCode;  // -1: parses
    } cases[] = {
        {{"atelier", "--headless", "--autoplay", "--levels", "3"}, -1},
        {{"atelier", "--headless", "--autoplay"}, -1},
        {{"atelier", "--headless", "--levels", "3"}, 1},
        {{"atelier", "--headless", "--autoplay", "--levels", "0"}, 1},
    };
    for (const auto& c : cases) {
        const ParsedCommandLine parsed = parseCommandLine(static_cast<int>(c.args.size()), c.args.data());
        EXPECT_EQ(parsed.exitCode.value_or(-1), c.exitCode) << c.args.size() << " " << parsed.message;
    }
    const char* args[] = {"atelier", "--headless", "--autoplay", "--levels", "3"};
    const ParsedCommandLine parsed = parseCommandLine(5, args);
    EXPECT_TRUE(parsed.options.autoplay);
    EXPECT_EQ(parsed.options.autoplayLevels, 3);
}

// The program as a tester runs it: three makeup levels, then the save holds the credited progress and coins.
TEST(AutoplayProgram, ThreeMakeupLevelsLeaveTheirProgressAndCoinsInTheSave) {
    const fs::path dir = fs::temp_directory_path() / ("atelier-autoplay-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen " +
                                std::string(ATELIER_BINARY) + " --headless --autoplay --levels 3 --data " +
                                kMakeupOnly.string() + " --save " + (dir / "s.db").string() + " --trace " +
                                (dir / "t.jsonl").string() + " >" + (dir / "out.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    std::ifstream output(dir / "out.txt");
    const std::string printed((std::istreambuf_iterator<char>(output)), std::istreambuf_iterator<char>());
    ASSERT_EQ(WEXITSTATUS(status), 0) << printed;
    EXPECT_NE(printed.find("autoplay: 3 levels credited"), std::string::npos) << printed;
    {
        auto opened = SqliteKeyValueStore::open(dir / "s.db");
        ASSERT_EQ(opened.outcome, SqliteKeyValueStore::Outcome::Opened) << opened.error;
        EXPECT_EQ(savedInt(*opened.store, "Level"), 4);
        EXPECT_EQ(savedInt(*opened.store, "ShowLevel"), 4);
        EXPECT_EQ(savedInt(*opened.store, "Coin"), 520);
    }
    int successes = 0;
    std::ifstream trace(dir / "t.jsonl");
    for (std::string line; std::getline(trace, line);) {
        const auto json = nlohmann::json::parse(line);
        if (json["type"] == "Event_GameStateChange" && json["_GameStateChange"] == "Success") ++successes;
    }
    EXPECT_EQ(successes, 3);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace atelier

namespace atelier {
namespace {

// The shipped game's first two levels each end in an unlock screen: the run's seed decides, screen by
// screen, whether the bot watches the ad (and waits while the store shows the object) or declines it. With
// this seed it declines the first object and takes the second.
TEST(AutoplayBot, TakesSomeUnlocksByTheAdAndDeclinesOthersByItsSeed) {
    GameHarness harness({}, 4);
    AutoplayBot::Options options;
    options.levels = 2;
    options.seed = 4;
    AutoplayBot bot(harness.engine, *harness.game, harness.finger, options);
    ASSERT_EQ(playWithBot(harness, bot, 300.0), AutoplayBot::Outcome::Finished) << bot.error();
    std::vector<std::string> flow;
    for (const auto& line : harness.trace)
        if (line.type == "Event_UnlockObjScreen" || line.type == "Event_SDK_OpenRewardAd" ||
            line.type == "Event_UI_OpenStorePanel" || line.field("_GameStateChange") == "NextLevelPart1")
            flow.push_back(line.type);
    EXPECT_EQ(flow, (std::vector<std::string>{"Event_UnlockObjScreen", "Event_GameStateChange",
                                              "Event_UnlockObjScreen", "Event_SDK_OpenRewardAd",
                                              "Event_UI_OpenStorePanel", "Event_GameStateChange"}));
    const InitSceneServices& s = *harness.game->initScene();
    EXPECT_EQ(s.dataSave->M_ListOfUnlockStatusWithProgressBar.value().substr(0, 2), "01");
    EXPECT_EQ(s.dataSave->M_ListOfUnlockObjOfPaintColor.value(), "5_2+5_3");
}

}  // namespace
}  // namespace atelier
