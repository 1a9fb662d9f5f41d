#include "program/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include <fmt/format.h>

#include <CLI/CLI.hpp>

namespace atelier {

namespace {

constexpr const char* kDescription =
    "Atelier - finish garments for a model, one hands-on step at a time.\n"
    "Without options it opens the game window, or runs the headless demo when there is no display.";

// What the game run's options are read into before they become RunOptions, and the options whose
// presence matters.
struct RunValues {
    // Numbers are read as text and checked here: the library takes "nan", "-1" for a count and
    // out-of-range digits in ways that would run forever.
    std::string seconds;
    std::string frames;
    std::vector<std::string> shotFiles;
    std::vector<std::string> shotTimes;
    CLI::Option* secondsOption = nullptr;
    CLI::Option* framesOption = nullptr;
    CLI::Option* levelsOption = nullptr;
    CLI::Option* saveOption = nullptr;
};

// The longest run the command line asks for: eleven days of game time, far past any soak.
constexpr double kLongestSeconds = 1'000'000.0;
constexpr std::uint64_t kMostFrames = 60'000'000;

// What a bad number is shown as: at most this many characters of it.
std::string shown(const std::string& text) {
    constexpr std::size_t kLongest = 24;
    return text.size() > kLongest ? text.substr(0, kLongest) + "..." : text;
}

// A number of seconds of game time, from 0 to kLongestSeconds; the usage error otherwise.
std::optional<std::string> readSeconds(const char* option, const std::string& text, double& out) {
    const auto error = [&] {
        return fmt::format("error: {} takes seconds of game time from 0 to {:.0f}, got \"{}\"\n", option,
                           kLongestSeconds, shown(text));
    };
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0 ||
        value > kLongestSeconds)
        return error();
    out = value;
    return std::nullopt;
}

// A whole number of frames, from 0 to kMostFrames; the usage error otherwise.
std::optional<std::string> readFrames(const std::string& text, std::uint64_t& out) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value > kMostFrames)
        return fmt::format("error: --frames takes a whole number of frames from 0 to {}, got \"{}\"\n",
                           kMostFrames, shown(text));
    out = value;
    return std::nullopt;
}

// --ads PROFILE: the simulated reward-ad service's behaviour for this run.
void addAdsOption(CLI::App& app, RunOptions& o) {
    app.add_option_function<std::string>(
           "--ads", [&o](const std::string& name) { o.ads = *AdProfileNamed(name); },
           "simulated reward ads: " + AdProfileNames() + " (default: loaded after a few seconds)")
        ->check([](const std::string& name) {
            return AdProfileNamed(name) ? std::string()
                                        : "unknown ads profile '" + name + "'; use " + AdProfileNames();
        });
}

void addRunOptions(CLI::App& app, RunOptions& o, RunValues& values) {
    app.add_flag("--headless", o.headless, "no window; fixed frame time of 1/60 s");
    values.secondsOption = app.add_option("--seconds", values.seconds, "stop after S seconds of game time");
    values.framesOption = app.add_option("--frames", values.frames, "stop after N frames");
    app.add_option("--seed", o.seed, "random seed")->capture_default_str();
    values.saveOption = app.add_option(
        "--save", o.savePath,
        "save database (default: $XDG_DATA_HOME/atelier/save.db or ~/.local/share/atelier/save.db; "
        "\":memory:\" keeps nothing)");
    app.add_option("--trace", o.tracePath, "write a trace: one JSON object per line");
    app.add_option("--screenshot", values.shotFiles,
                   "write a 720 x 1280 PNG of the screen (with --at, repeatable)");
    app.add_option("--at", values.shotTimes, "game time in seconds of the screenshot before it (repeatable)");
    app.add_option("--data", o.dataFolder, "documents folder (default: the shipped data/)")
        ->check(CLI::ExistingDirectory);
    app.add_flag("--autoplay", o.autoplay, "a bot plays like a player through the real input path");
    app.add_flag("--monkey", o.monkey, "random taps, holds and drags anywhere, from --seed (soak runs)");
    values.levelsOption =
        app.add_option("--levels", o.autoplayLevels, "with --autoplay: stop once N levels have been credited")
            ->check(CLI::PositiveNumber);
    app.add_option("--level", o.startLevel,
                   "start at level N (debug: the save used is put at level N; with --save :memory: a fresh "
                   "save at level N)")
        ->check(CLI::Range(1, 100'000));
    addAdsOption(app, o);
}

struct Subcommands {
    CLI::App* validate;
    CLI::App* preview;
};

Subcommands addSubcommands(CLI::App& app, RunOptions& o, PreviewRequest& preview) {
    CLI::App* validate = app.add_subcommand("validate", "check the documents, print errors, exit 1 on any");
    validate->add_option("--data", o.dataFolder, "documents folder (default: the shipped data/)")
        ->check(CLI::ExistingDirectory);
    CLI::App* previewCommand = app.add_subcommand(
        "preview", "render the asset NAME alone on a neutral stage (for designers and checks)");
    previewCommand->add_option("NAME", preview.name, "the asset's name (a template, material or mesh)")
        ->required();
    previewCommand->add_option("--screenshot", preview.screenshotPath, "the PNG to write (720 x 1280)")
        ->required();
    previewCommand->add_option(
        "--camera", preview.camera,
        "a view (three-quarter, front, back, left, right, top) or a stage camera type");
    return {validate, previewCommand};
}

// Fills in the run's stop, screenshots and backend from what was parsed; the usage error when the options
// do not go together.
// The run's stop and screenshots from what was parsed; the usage error when a number is bad, or a
// screenshot falls after the run's end.
std::optional<std::string> readStopAndScreenshots(RunOptions& o, const RunValues& values) {
    if (*values.secondsOption) {
        double seconds = 0;
        if (auto error = readSeconds("--seconds", values.seconds, seconds)) return error;
        o.seconds = seconds;
    }
    if (*values.framesOption) {
        std::uint64_t frames = 0;
        if (auto error = readFrames(values.frames, frames)) return error;
        o.frames = frames;
    }
    if (values.shotFiles.size() != values.shotTimes.size())
        return "error: every --screenshot FILE needs its --at S (got " +
               std::to_string(values.shotFiles.size()) + " screenshots and " +
               std::to_string(values.shotTimes.size()) + " times)\n";
    // With a fixed frame time the end of the run is known now: a screenshot after it would never be taken.
    std::optional<double> end = o.seconds;
    // Frames are 1/60 s each without a window; a window's frames take as long as they take.
    if (o.frames && o.headless)
        end = std::min(end.value_or(kLongestSeconds), static_cast<double>(*o.frames) / 60.0);
    for (std::size_t i = 0; i < values.shotFiles.size(); ++i) {
        double at = 0;
        if (auto error = readSeconds("--at", values.shotTimes[i], at)) return error;
        if (end && at > *end + 1e-6)
            return fmt::format("error: the screenshot {} at {} s comes after the run ends at {} s\n",
                               shown(values.shotFiles[i]), at, *end);
        o.screenshots.push_back({values.shotFiles[i], at});
    }
    return std::nullopt;
}

// Fills in the run's stop, screenshots and backend from what was parsed; the usage error when the options
// do not go together.
std::optional<std::string> completeRunOptions(RunOptions& o, const RunValues& values, int argc) {
    if (o.monkey && o.autoplay) return "error: --monkey and --autoplay both want the finger; choose one\n";
    if (*values.levelsOption && !o.autoplay)
        return "error: --levels N counts the levels the bot plays; it needs --autoplay\n";
    if (*values.saveOption && o.savePath.empty())
        return "error: --save needs a file (or \":memory:\" to keep nothing); leave it out for the usual "
               "save\n";
    if (argc <= 1 && !displayAvailable()) {
        o.demo = true;
        o.headless = true;
    }
    if (!o.headless && !displayAvailable()) o.headless = true;
    return readStopAndScreenshots(o, values);
}

}  // namespace

bool displayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

std::optional<std::string> defaultSavePath() {
    // A relative XDG_DATA_HOME is to be ignored, as the base-directory convention says.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/atelier/save.db";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/atelier/save.db";
    return std::nullopt;
}

ParsedCommandLine parseCommandLine(int argc, const char* const* argv) {
    ParsedCommandLine result;
    RunOptions& o = result.options;
    CLI::App app{kDescription, "atelier"};
    app.option_defaults()->always_capture_default();
    RunValues values;
    addRunOptions(app, o, values);
    PreviewRequest preview;
    const Subcommands subcommands = addSubcommands(app, o, preview);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::ostringstream out, err;
        // Help is a success; every usage error is the one "reported error" status.
        result.exitCode = app.exit(error, out, err) == 0 ? 0 : 1;
        result.message = out.str() + err.str();
        return result;
    }
    if (subcommands.preview->parsed()) {
        o.preview = preview;
        return result;
    }
    if (subcommands.validate->parsed()) {
        o.validate = true;
        return result;
    }
    if (auto usageError = completeRunOptions(o, values, argc)) {
        result.exitCode = 1;
        result.message = std::move(*usageError);
    }
    return result;
}

}  // namespace atelier
