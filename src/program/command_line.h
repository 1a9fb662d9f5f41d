#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace atelier {

struct ScreenshotRequest {
    std::string path;
    double atSeconds = 0.0;
};

// Everything the command line can ask of a run.
struct RunOptions {
    bool headless = false;
    bool demo = false;  // started without options and without a display
    std::optional<double> seconds;
    std::optional<std::uint64_t> frames;
    std::uint64_t seed = 1;
    std::string savePath;
    std::string tracePath;
    std::vector<ScreenshotRequest> screenshots;
};

struct ParsedCommandLine {
    RunOptions options;
    // Set when the program should stop at once with this status (help printed, or a usage error).
    std::optional<int> exitCode;
    std::string message;
};

// Headless runs without a stop condition end after this much game time.
inline constexpr double kDefaultHeadlessSeconds = 10.0;

ParsedCommandLine parseCommandLine(int argc, const char* const* argv);

// Whether a desktop display is there to open a window on.
bool displayAvailable();

}  // namespace atelier
