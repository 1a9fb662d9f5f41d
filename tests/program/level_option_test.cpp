// --level N: a designer's or tester's way to meet a level's screens, on the program as it runs.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sqlite/sqlite_key_value_store.h"
#include "program/command_line.h"

namespace atelier {
namespace {

namespace fs = std::filesystem;

// The count passed on includes the program name, so an option and its value start at index 1, as
// they do in main.
ParsedCommandLine parseLevelArgs(std::vector<const char*> args) {
    args.insert(args.begin(), "atelier");
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

// Runs the built program through the shell and appends stdout and stderr to output, which must not
// be null. Returns the exit code, or -1 when the pipe cannot be opened or the shell did not exit
// normally.
int runLevelProgram(const fs::path& dir, const std::string& args, std::string* output) {
    // Without the display variables and with SDL's offscreen driver no window system is needed.
    // XDG_DATA_HOME keeps the user's own data folder out of the run.
    const std::string command = "cd " + dir.string() + " && env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" +
                                dir.string() + " SDL_VIDEODRIVER=offscreen " + ATELIER_BINARY + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    // A line longer than the buffer arrives in pieces, which the appending joins again.
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) *output += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LevelOption, ParsesALevelAndRefusesOneOutOfRange) {
    const ParsedCommandLine ok = parseLevelArgs({"--headless", "--level", "8"});
    ASSERT_FALSE(ok.exitCode) << ok.message;
    EXPECT_EQ(ok.options.startLevel, 8);
    // Left out, the option stays empty rather than holding a default number.
    EXPECT_FALSE(parseLevelArgs({"--headless"}).options.startLevel);
    // Below the range, not a number, and one above the highest level, 100000.
    for (const char* bad : {"0", "-3", "many", "100001"}) {
        SCOPED_TRACE(bad);
        const ParsedCommandLine refused = parseLevelArgs({"--headless", "--level", bad});
        ASSERT_TRUE(refused.exitCode);
        EXPECT_NE(*refused.exitCode, 0);
    }
    const ParsedCommandLine help = parseLevelArgs({"--help"});
    EXPECT_NE(help.message.find("--level"), std::string::npos);
}

// The save used is put at the level; the game starts there and plays it.
TEST(LevelOption, TheSaveUsedStartsAtTheLevel) {
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("atelier-levelopt-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string output;
    const fs::path save = dir / "s.db";
    const std::string data = std::string(ATELIER_TEST_DATA_DIR) + "/makeup_only";
    // One level is played from level 5, so the save must end at 6.
    ASSERT_EQ(runLevelProgram(dir, "--headless --autoplay --levels 1 --level 5 --data " + data + " --save " + save.string(),
                         &output),
              0)
        << output;
    auto opened = SqliteKeyValueStore::open(save);
    ASSERT_TRUE(opened.store) << opened.error;
    const auto level = opened.store->get("Level");
    ASSERT_TRUE(level);
    EXPECT_EQ(std::get<std::int32_t>(*level), 6) << "level 5 was played and credited";
    // Closes the database before its folder is deleted.
    opened.store.reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace atelier
