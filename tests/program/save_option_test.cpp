// The program's save file, the way a player's runs use it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameDocuments.h"
#include "platform/sqlite/sqlite_key_value_store.h"
#include "program/command_line.h"

namespace atelier {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own, named by test and process id. Leftovers under the
// same name are deleted first, so a save from an earlier run cannot leak in.
fs::path freshOptionDir(const char* name) {
    const auto dir = fs::temp_directory_path() /
                     (std::string("atelier-saveopt-") + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

struct RunResult {
    // Stays -1 when the pipe cannot be opened or the shell does not exit normally, so a check
    // against 0 or 1 fails.
    int status = -1;
    std::string output;  // stdout and stderr
};

// Runs the program with dir as its working folder, so a relative --save such as s.db lands there.
// The default data folder becomes dir/data, which lets a test tell the default save from one named
// by option.
RunResult run(const fs::path& dir, const std::string& args) {
    const std::string command = "cd " + dir.string() +
                                " && env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" + dir.string() +
                                "/data SDL_VIDEODRIVER=offscreen " + ATELIER_BINARY + " " + args + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Passes ownership of the store to the caller. The save stays in use until that pointer is reset
// or goes out of scope, so let go of it before starting a run that needs the same file.
std::unique_ptr<SqliteKeyValueStore> openSave(const fs::path& file) {
    auto opened = SqliteKeyValueStore::open(file);
    EXPECT_EQ(opened.outcome, SqliteKeyValueStore::Outcome::Opened) << opened.error;
    return std::move(opened.store);
}

// Must stand above kDefaults, which takes its sizes from here: globals in one file are initialised
// in the order they are defined.
const UnlockObjDocuments kShippedQueues = LoadGameDocuments(ShippedDataFolder()).unlockObjs;

// What a save holds after the whole program has run once. The furniture and status lists are
// already padded here, while the save module alone would store them empty. A queue of three
// objects gives "000".
const std::vector<std::pair<const char*, StoredValue>> kDefaults = {
    {"Level", 1},
    {"ShowLevel", 1},
    {"Coin", 100},
    {"SoundOn", 1},
    {"MusicOn", 1},
    {"VibrationOn", 1},
    {"VipLevel", 0},
    {"FurnitureLevelOfLeft", 1},
    {"FurnitureLevelMiddle", 1},
    {"FurnitureLevelOfRight", 1},
    // The furniture service gives every location its four empty slots at start-up.
    {"ListOfFurnitureShowOfLeft", std::string("-1_-1_-1_-1")},
    {"ListOfFurnitureShowOfMiddle", std::string("-1_-1_-1_-1")},
    {"ListOfFurnitureShowOfRight", std::string("-1_-1_-1_-1")},
    {"NowUnlockPercent", 100},
    {"IndexOfUnlockObjWithProgressBar", 1},
    {"IndexOfUnlockObjWithModelsTake", 1},
    {"IndexOfUnlockObjWith1Of3", 1},
    // The unlock facade pads the status lists at start-up: one "0" per object of the shipped queues.
    {"ListOfUnlockStatusWithProgressBar",
     std::string(kShippedQueues.progressBar.m_SingleUnlockObjs.size(), '0')},
    {"ListOfUnlockStatusWithModelsTake",
     std::string(kShippedQueues.modelsTake.m_SingleUnlockObjs.size(), '0')},
    {"ListOfUnlockStatusWith1Of3", std::string(kShippedQueues.oneOf3.m_SingleUnlockObjs.size(), '0')},
    {"ListOfUnlockObjOfTools", std::string("4_1_1")},
    {"ListOfUnlockObjOfPaintColor", std::string("5_2")},
    {"ListOfUnlockObjOfBrushTexture", std::string("6_1+6_2")},
    {"ListOfUnlockObjOfPearl", std::string("7_1+7_2")},
    {"ListOfUnlockObjOfNailTexture", std::string("8_1+8_2+8_3")},
};

TEST(SaveOption, AFreshRunSavesEveryDefaultAndTheNextRunReadsThemBack) {
    const auto dir = freshOptionDir("fresh");
    const RunResult first = run(dir, "--headless --seconds 1 --save s.db");
    // The output goes into the failure text, since the cause lies in another process.
    ASSERT_EQ(first.status, 0) << first.output;
    {
        // The inner scope closes the save before the second run, which would otherwise find it in
        // use.
        auto save = openSave(dir / "s.db");
        ASSERT_TRUE(save);
        // get gives an optional, so a missing key fails here just like a wrong value.
        for (const auto& [key, value] : kDefaults) EXPECT_EQ(save->get(key), value) << key;
        // What a player earned between runs.
        save->setInt("Coin", 555);
        save->setString("ListOfUnlockObjOfPearl", "7_1+7_2+7_4");
    }
    const RunResult second = run(dir, "--headless --seconds 1 --save s.db");
    ASSERT_EQ(second.status, 0) << second.output;
    auto save = openSave(dir / "s.db");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->get("Coin"), StoredValue{555});
    EXPECT_EQ(save->get("ListOfUnlockObjOfPearl"), StoredValue{std::string("7_1+7_2+7_4")});
    // A value not touched between the runs is still as the first run left it.
    EXPECT_EQ(save->get("Level"), StoredValue{1});
    save.reset();
    fs::remove_all(dir);
}

// Three frames are enough for the save to be created, so its presence or absence shows which place
// was chosen.
TEST(SaveOption, WithoutSaveTheUsersDataFolderIsUsedAndMemoryKeepsNothing) {
    const auto dir = freshOptionDir("default");
    ASSERT_EQ(run(dir, "--headless --frames 3").status, 0);
    EXPECT_TRUE(fs::exists(dir / "data/atelier/save.db"));
    // Clears what the first run made; otherwise the checks below would see the old folder.
    fs::remove_all(dir / "data");
    ASSERT_EQ(run(dir, "--headless --frames 3 --save :memory:").status, 0);
    EXPECT_FALSE(fs::exists(dir / "data"));
    // The name must not be taken for a file in the working folder, which is dir.
    EXPECT_FALSE(fs::exists(dir / ":memory:"));
    fs::remove_all(dir);
}

TEST(SaveOption, ACorruptSaveIsMovedAsideAndTheGameStarts) {
    const auto dir = freshOptionDir("corrupt");
    {
        // Plain text under the save's name, which is no SQLite database.
        FILE* f = std::fopen((dir / "save.db").c_str(), "wb");
        ASSERT_TRUE(f);
        std::fputs("not a save at all", f);
        std::fclose(f);
    }
    const RunResult result = run(dir, "--headless --seconds 1 --save save.db");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("moved it to"), std::string::npos) << result.output;
    // Counts the files whose name begins with the save's own name and the corrupt mark. Exactly
    // one must exist: none would mean the old content is lost.
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        aside += entry.path().filename().string().starts_with("save.db.corrupt-") ? 1 : 0;
    EXPECT_EQ(aside, 1);
    auto save = openSave(dir / "save.db");
    ASSERT_TRUE(save);
    // The default 100 coins show that a new save took the place of the damaged one.
    EXPECT_EQ(save->get("Coin"), StoredValue{100});
    save.reset();
    fs::remove_all(dir);
}

TEST(SaveOption, ASecondGameOnTheSameSaveStopsWithAClearMessage) {
    const auto dir = freshOptionDir("second");
    // This store is held by the test process, so the refusal has to work between processes.
    auto held = openSave(dir / "s.db");  // a running game, as far as the save file can tell
    ASSERT_TRUE(held);
    held->setInt("Coin", 321);
    const RunResult second = run(dir, "--headless --seconds 1 --save s.db");
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.output.find("in use by another running game"), std::string::npos) << second.output;
    // The refused run must leave the running game's coins alone.
    EXPECT_EQ(held->get("Coin"), StoredValue{321});
    held.reset();
    fs::remove_all(dir);
}

// Works on this process's own environment, because defaultSavePath is called directly and not
// through the program.
TEST(SaveOption, DefaultSavePathFollowsTheDataFolderConvention) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copies the text before any setenv call, since the pointers from getenv may not survive a
    // change to the environment.
    const std::string keptXdg = oldXdg ? oldXdg : "", keptHome = oldHome ? oldHome : "";
    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "/data/player", 1);
    EXPECT_EQ(defaultSavePath(), "/data/player/atelier/save.db");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME is treated as if it were unset, so the path falls back to HOME.
    EXPECT_EQ(defaultSavePath(), "/home/player/.local/share/atelier/save.db");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(defaultSavePath(), "/home/player/.local/share/atelier/save.db");
    ::unsetenv("HOME");
    // With neither variable there is no place to save, and the answer is empty rather than a
    // guessed path.
    EXPECT_EQ(defaultSavePath(), std::nullopt);
    // The old pointers serve only as flags here. A variable that was unset at the start needs
    // nothing, as it has just been unset again.
    if (oldXdg) ::setenv("XDG_DATA_HOME", keptXdg.c_str(), 1);
    if (oldHome) ::setenv("HOME", keptHome.c_str(), 1);
}

}  // namespace
}  // namespace atelier
