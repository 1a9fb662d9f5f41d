// Runs the real program the way CI and the tools do, and reads its trace file.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace atelier {
namespace {

// Starts the built program through a shell and judges it from outside, by its exit status, trace,
// screenshot and printed text. Each test works in a temporary directory and removes it at the end.
// Plain runs go through run, while the signal and demo tests write their own command because they
// need a background process or the program's output.
std::filesystem::path tempDir(const std::string& name) {
    auto dir =
        std::filesystem::temp_directory_path() / ("atelier-test-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// Returns the program's exit code, or -1 when the shell itself did not exit normally. system gives
// a wait status, which has to be unpacked first.
int run(const std::string& args) {
    // The runs keep nothing: the user's save stays out of it, and parallel runs do not share a save.
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ") +
                                ATELIER_BINARY + " --save :memory: " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Expects one JSON object per line. A line cut short makes parse throw and fails the test; a file
// that cannot be opened gives an empty list.
std::vector<nlohmann::json> readTrace(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(AtelierProgram, HeadlessRunTracesTheStartUpAndExitsCleanly) {
    const auto dir = tempDir("startup");
    const auto trace = dir / "t.jsonl";
    const auto shot = dir / "s.png";
    ASSERT_EQ(run("--headless --seconds 5 --trace " + trace.string() + " --screenshot " + shot.string() +
                  " --at 1.0"),
              0);
    // If an event never comes, its -1 fails the time checks below.
    double loading = -1, main = -1;
    for (const auto& line : readTrace(trace)) {
        ASSERT_TRUE(line.contains("t") && line.contains("frame") && line.contains("type"));
        if (line["type"] == "Event_GameStateChange" && line["_GameStateChange"] == "InitLoadingScene")
            loading = line["t"];
        if (line["type"] == "Event_GameStateChange" && line["_GameStateChange"] == "InitMainScene")
            main = line["t"];
    }
    EXPECT_NEAR(loading, 0.01, 0.01);
    EXPECT_GE(main, 3.0);
    EXPECT_LE(main, 4.0);
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    std::filesystem::remove_all(dir);
}

TEST(AtelierProgram, BadRequestsExitWithOne) {
    const auto dir = tempDir("errors");
    // The "missing" directory is never created, so the file cannot be opened.
    EXPECT_EQ(run("--headless --seconds 0.1 --trace " + (dir / "missing" / "t.jsonl").string()), 1);
    EXPECT_EQ(
        run("--headless --seconds 0.1 --screenshot " + (dir / "missing" / "s.png").string() + " --at 0"), 1);
    EXPECT_EQ(run("--bogus"), 1);
    EXPECT_EQ(run("--help"), 0);
    std::filesystem::remove_all(dir);
}

// A run that cannot give what it was asked for says so in its status.
TEST(AtelierProgram, ARunThatCannotWriteWhatWasAskedExitsWithOne) {
    const auto dir = tempDir("outputs");
    // On Linux /dev/full opens normally and fails on writing, so this covers an error that opening
    // the trace does not reveal.
    EXPECT_EQ(run("--headless --seconds 0.5 --trace /dev/full"), 1);
    // The bot is done long before the screenshot's time comes.
    EXPECT_EQ(run("--headless --autoplay --levels 1 --data " + std::string(ATELIER_TEST_DATA_DIR) +
                  "/makeup_only --screenshot " + (dir / "late.png").string() + " --at 900"),
              1);
    // nan compares false with every number, so a simple range check could let it through.
    EXPECT_EQ(run("--headless --seconds nan"), 1);
    std::filesystem::remove_all(dir);
}

TEST(AtelierProgram, TheTraceIsKeptWhenTheRunIsStoppedBySignal) {
    const auto dir = tempDir("signal");
    const auto trace = dir / "t.jsonl";
    // The shell runs the program in the background, sends it TERM after 1.5 s and ends with wait,
    // whose status becomes its own. The very long run time keeps the program from finishing first.
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ") +
                                ATELIER_BINARY + " --save :memory: --headless --seconds 900000 --trace " +
                                trace.string() +
                                " >/dev/null 2>&1 & pid=$!; sleep 1.5; kill -TERM $pid; wait $pid";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    // A shell reports a child ended by signal n as 128 + n, here 143.
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    const auto lines = readTrace(trace);
    bool mainScene = false;
    for (const auto& line : lines)
        mainScene |= line["type"] == "Event_GameStateChange" && line["_GameStateChange"] == "InitMainScene";
    // The start-up test sees the main scene after 3 to 4 s of trace time, so a headless run must
    // outpace the wall clock to get there in 1.5 s.
    EXPECT_TRUE(mainScene) << lines.size() << " lines kept";
    std::filesystem::remove_all(dir);
}

TEST(AtelierProgram, WithoutOptionsOrDisplayItRunsTheDemoAndSaysWhere) {
    const auto dir = tempDir("demo");
    // The demo writes to paths relative to its working directory, hence the cd. Only standard
    // error is dropped, as the printed paths are read through the pipe.
    const std::string command =
        "cd " + dir.string() +
        " && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen XDG_DATA_HOME=" + dir.string() +
        " " + ATELIER_BINARY + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    // pclose waits for the program to end, so the files are looked for only after that.
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_NE(output.find("out/demo/trace.jsonl"), std::string::npos) << output;
    EXPECT_NE(output.find("out/demo/screenshot.png"), std::string::npos) << output;
    EXPECT_TRUE(std::filesystem::exists(dir / "out/demo/screenshot.png"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace atelier
