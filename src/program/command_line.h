#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_profile.h"
#include "program/preview_command.h"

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
    std::string savePath;  // empty: the default save file; kMemorySave: keep nothing
    std::string tracePath;
    std::vector<ScreenshotRequest> screenshots;
    std::string dataFolder;                 // --data: the documents folder; empty: the shipped data/
    bool validate = false;                  // `atelier validate`: check the documents and stop
    std::optional<PreviewRequest> preview;  // `atelier preview NAME ...`: draw one asset and stop
    bool autoplay = false;                  // --autoplay: the bot plays instead of the mouse
    int autoplayLevels = 0;  // --levels N: the bot stops once N levels are credited; 0 plays on
    std::optional<int> startLevel;  // --level N: the save is put at level N before the game starts
    bool monkey = false;     // --monkey: seeded random taps, holds and drags anywhere (soak runs)
    AdProfile ads;           // --ads PROFILE: how the simulated reward-ad service behaves
};

struct ParsedCommandLine {
    RunOptions options;
    // Set when the program should stop at once with this status (help printed, or a usage error).
    std::optional<int> exitCode;
    std::string message;
};

// Headless runs without a stop condition end after this much game time.
inline constexpr double kDefaultHeadlessSeconds = 10.0;

// The --save value that keeps nothing past the run.
inline constexpr const char* kMemorySave = ":memory:";

ParsedCommandLine parseCommandLine(int argc, const char* const* argv);

// The save file when --save is not given: $XDG_DATA_HOME/atelier/save.db, or
// ~/.local/share/atelier/save.db when XDG_DATA_HOME is unset, empty or relative. None when neither
// XDG_DATA_HOME nor HOME gives a folder.
std::optional<std::string> defaultSavePath();

// Whether a desktop display is there to open a window on.
bool displayAvailable();

}  // namespace atelier
