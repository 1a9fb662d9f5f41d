#include "program/command_line.h"

#include <cstdlib>
#include <sstream>

#include <CLI/CLI.hpp>

namespace atelier {

namespace {

constexpr const char* kDescription =
    "Atelier - finish garments for a model, one hands-on step at a time.\n"
    "Without options it opens the game window, or runs the headless demo when there is no display.";

}  // namespace

bool displayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

ParsedCommandLine parseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine result;
    RunOptions& o = result.options;
    CLI::App app{kDescription, "atelier"};
    app.option_defaults()->always_capture_default();

    double seconds = 0;
    std::uint64_t frames = 0;
    std::vector<std::string> shotFiles;
    std::vector<double> shotTimes;
    app.add_flag("--headless", o.headless, "no window; fixed frame time of 1/60 s");
    auto* secondsOption = app.add_option("--seconds", seconds, "stop after S seconds of game time")
                              ->check(CLI::NonNegativeNumber);
    auto* framesOption = app.add_option("--frames", frames, "stop after N frames");
    app.add_option("--seed", o.seed, "random seed")->capture_default_str();
    app.add_option("--save", o.savePath,
                   "save database (default: the user's data folder; \":memory:\" for none)");
    app.add_option("--trace", o.tracePath, "write a trace: one JSON object per line");
    app.add_option("--screenshot", shotFiles, "write a 720 x 1280 PNG of the screen (with --at, repeatable)");
    app.add_option("--at", shotTimes, "game time in seconds of the screenshot before it (repeatable)")
        ->check(CLI::NonNegativeNumber);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::ostringstream out, err;
        // Help is a success; every usage error is the one "reported error" status.
        result.exitCode = app.exit(error, out, err) == 0 ? 0 : 1;
        result.message = out.str() + err.str();
        return result;
    }
    if (*secondsOption) o.seconds = seconds;
    if (*framesOption) o.frames = frames;
    if (shotFiles.size() != shotTimes.size()) {
        result.exitCode = 1;
        result.message = "error: every --screenshot FILE needs its --at S (got " +
                         std::to_string(shotFiles.size()) + " screenshots and " +
                         std::to_string(shotTimes.size()) + " times)\n";
        return result;
    }
    for (std::size_t i = 0; i < shotFiles.size(); ++i) o.screenshots.push_back({shotFiles[i], shotTimes[i]});
    if (argc <= 1 && !displayAvailable()) {
        o.demo = true;
        o.headless = true;
    }
    if (!o.headless && !displayAvailable()) o.headless = true;
    return result;
}

}  // namespace atelier
