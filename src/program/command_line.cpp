#include "program/command_line.h"

#include <cstdlib>
#include <sstream>

#include <CLI/CLI.hpp>

namespace atelier {

namespace {

constexpr const char* kDescription =
    "Atelier - finish garments for a model, one hands-on step at a time.\n"
    "Without options it opens the game window, or runs the headless demo when there is no display.";

// What the game run's options are read into before they become RunOptions, and the options whose
// presence matters.
struct RunValues {
    double seconds = 0;
    std::uint64_t frames = 0;
    std::vector<std::string> shotFiles;
    std::vector<double> shotTimes;
    CLI::Option* secondsOption = nullptr;
    CLI::Option* framesOption = nullptr;
    CLI::Option* levelsOption = nullptr;
};

// --ads PROFILE: the simulated reward-ad service's behaviour for this run.
void addAdsOption(CLI::App& app, RunOptions& o) {
    app.add_option_function<std::string>(
           "--ads", [&o](const std::string& name) { o.ads = *AdProfileNamed(name); },
           "simulated reward ads: " + AdProfileNames() + " (default: loaded after a few seconds)")
        ->check([](const std::string& name) {
            return AdProfileNamed(name) ? std::string() : "unknown ads profile '" + name + "'; use " + AdProfileNames();
        });
}

void addRunOptions(CLI::App& app, RunOptions& o, RunValues& values) {
    app.add_flag("--headless", o.headless, "no window; fixed frame time of 1/60 s");
    values.secondsOption = app.add_option("--seconds", values.seconds, "stop after S seconds of game time")
                               ->check(CLI::NonNegativeNumber);
    values.framesOption = app.add_option("--frames", values.frames, "stop after N frames");
    app.add_option("--seed", o.seed, "random seed")->capture_default_str();
    app.add_option(
        "--save", o.savePath,
        "save database (default: $XDG_DATA_HOME/atelier/save.db or ~/.local/share/atelier/save.db; "
        "\":memory:\" keeps nothing)");
    app.add_option("--trace", o.tracePath, "write a trace: one JSON object per line");
    app.add_option("--screenshot", values.shotFiles,
                   "write a 720 x 1280 PNG of the screen (with --at, repeatable)");
    app.add_option("--at", values.shotTimes, "game time in seconds of the screenshot before it (repeatable)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--data", o.dataFolder, "documents folder (default: the shipped data/)")
        ->check(CLI::ExistingDirectory);
    app.add_flag("--autoplay", o.autoplay, "a bot plays like a player through the real input path");
    values.levelsOption =
        app.add_option("--levels", o.autoplayLevels, "with --autoplay: stop once N levels have been credited")
            ->check(CLI::PositiveNumber);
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
std::optional<std::string> completeRunOptions(RunOptions& o, const RunValues& values, int argc) {
    if (*values.levelsOption && !o.autoplay)
        return "error: --levels N counts the levels the bot plays; it needs --autoplay\n";
    if (*values.secondsOption) o.seconds = values.seconds;
    if (*values.framesOption) o.frames = values.frames;
    if (values.shotFiles.size() != values.shotTimes.size())
        return "error: every --screenshot FILE needs its --at S (got " +
               std::to_string(values.shotFiles.size()) + " screenshots and " +
               std::to_string(values.shotTimes.size()) + " times)\n";
    for (std::size_t i = 0; i < values.shotFiles.size(); ++i)
        o.screenshots.push_back({values.shotFiles[i], values.shotTimes[i]});
    if (argc <= 1 && !displayAvailable()) {
        o.demo = true;
        o.headless = true;
    }
    if (!o.headless && !displayAvailable()) o.headless = true;
    return std::nullopt;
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
