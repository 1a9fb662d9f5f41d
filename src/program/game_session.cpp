#include "program/game_session.h"

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <array>
#include <memory>
#include <string_view>
#include <thread>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "app/Game.h"
#include "platform/engine/engine.h"
#include "platform/headless/headless_display.h"
#include "platform/headless/scripted_pointer_device.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_pointer_device.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/sdl_window_display.h"
#include "platform/sqlite/sqlite_key_value_store.h"
#include "platform/store/memory_key_value_store.h"
#include "platform/trace/trace_writer.h"
#include "program/autoplay_bot.h"
#include "program/monkey_finger.h"
#include "program/screenshot_schedule.h"
#include "program/stop_signal.h"
#include "program/validate_command.h"

namespace atelier {
namespace {

constexpr const char* kDemoFolder = "out/demo";
constexpr double kDemoSeconds = 8.0;
// The first model has walked in and the start button is up.
constexpr double kDemoScreenshotAt = 6.5;
// A real frame longer than this (a stall, a dragged window) counts as this much game time.
constexpr double kLongestWindowFrame = 0.1;

RunOptions withDemoDefaults(RunOptions options) {
    std::filesystem::create_directories(kDemoFolder);
    options.seconds = kDemoSeconds;
    // Paths joined with fmt rather than string addition, which g++ 12 misreads as an overflow.
    options.tracePath = fmt::format("{}/trace.jsonl", kDemoFolder);
    options.screenshots = {{fmt::format("{}/screenshot.png", kDemoFolder), kDemoScreenshotAt}};
    return options;
}

bool shouldStop(const RunOptions& options, const FrameClock& clock) {
    if (options.seconds && clock.time() + kTimeEpsilon >= *options.seconds) return true;
    if (options.frames && clock.frameCount() >= *options.frames) return true;
    return false;
}

// The store the saved values live in, as --save asks; none (and the reason) when the game cannot start.
std::unique_ptr<IKeyValueStore> openSave(const std::string& requested, std::string* error) {
    if (requested == kMemorySave) return std::make_unique<MemoryKeyValueStore>();
    std::string path = requested;
    if (path.empty()) {
        const auto fallback = defaultSavePath();
        if (!fallback) {
            *error =
                "cannot find a folder for the save file (neither XDG_DATA_HOME nor HOME is set); "
                "pass --save FILE";
            return nullptr;
        }
        path = *fallback;
    }
    auto opened = SqliteKeyValueStore::open(path);
    if (opened.outcome != SqliteKeyValueStore::Outcome::Opened) {
        *error = opened.error;
        return nullptr;
    }
    return std::move(opened.store);
}

// The bot's result for the player: 0 when it played what was asked (or played on until the run ended).
int reportAutoplay(const AutoplayBot& bot, const RunOptions& options, double gameSeconds) {
    switch (bot.outcome()) {
        case AutoplayBot::Outcome::Failed:
            std::fprintf(stderr, "%s\n", bot.error().c_str());
            return 1;
        case AutoplayBot::Outcome::Finished:
            std::printf("autoplay: %d levels credited in %.1f s of game time\n", bot.creditedLevels(),
                        gameSeconds);
            return 0;
        case AutoplayBot::Outcome::Playing:
            break;
    }
    if (options.autoplayLevels > 0) {
        std::fprintf(stderr, "autoplay: the run ended after %.1f s with %d of %d levels credited\n",
                     gameSeconds, bot.creditedLevels(), options.autoplayLevels);
        return 1;
    }
    std::printf("autoplay: %d levels credited in %.1f s of game time\n", bot.creditedLevels(), gameSeconds);
    return 0;
}

// The options with the run's stop filled in: the demo's defaults, and a while for headless runs that
// name no stop. A bot with a number of levels to play runs until it has played them (or is stuck).
RunOptions withStop(const RunOptions& requested) {
    RunOptions options = requested.demo ? withDemoDefaults(requested) : requested;
    const bool botCountsLevels = options.autoplay && options.autoplayLevels > 0;
    if (options.headless && !options.seconds && !options.frames && !botCountsLevels)
        options.seconds = kDefaultHeadlessSeconds;
    return options;
}

// Whether the trace can take a line: a device such as /dev/full opens but refuses every byte. Pipes are
// left alone, since the probe would reach the reader.
bool traceWritable(const std::string& path, std::string* error) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode))) return true;
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return true;  // the writer's own open reports it
    const bool ok = std::fputc('\n', file) != EOF && std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    if (ok && closed) return true;
    *error = "cannot write the trace file " + path + ": " + std::strerror(errno);
    return false;
}

// Sends the engine's trace lines to --trace's file; false (with the reason printed) when it cannot open.
bool openTrace(Engine& engine, TraceWriter& traceWriter, const std::string& path) {
    if (path.empty()) return true;
    std::string error;
    if (!traceWritable(path, &error) || !traceWriter.open(path, &error)) {
        std::fprintf(stderr, "atelier: %s\n", error.c_str());
        return false;
    }
    engine.setTraceOutput([&traceWriter](std::string_view type, const nlohmann::ordered_json& fields) {
        traceWriter.write(type, fields);
    });
    return true;
}

// The backend: a window with the mouse as the finger, or an offscreen target and a scripted finger.
// Members go in the order they must close in reverse: the sound first, the window last.
struct Backend {
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<IDisplay> display;
    std::unique_ptr<IPointerDevice> pointer;
    // The bot's finger; in the window the bot plays too, and the mouse only watches.
    ScriptedPointerDevice* botFinger = nullptr;
    // Headless runs keep the engine's sound recorder; the window plays through the mixer when it can.
    std::unique_ptr<SdlAudioDevice> sound;

    void useScriptedFinger() {
        auto scripted = std::make_unique<ScriptedPointerDevice>();
        botFinger = scripted.get();
        pointer = std::move(scripted);
    }
};

// Opens the backend the options ask for and hands it to the engine.
void openBackend(const RunOptions& options, Engine& engine, Backend& backend) {
    if (options.headless) {
        backend.display = std::make_unique<HeadlessDisplay>();
        backend.useScriptedFinger();
        // Drawn only for screenshots, unless asked to draw every frame as a window does (for checking and
        // timing what a window's frames draw, on the fixed clock).
        if (const char* every = std::getenv("ATELIER_DRAW_EVERY_FRAME"); every && std::string_view(every) == "1")
            engine.setRenderEveryFrame(true);
    } else {
        backend.window = std::make_unique<SdlWindow>();
        backend.display = std::make_unique<SdlWindowDisplay>(*backend.window);
        if (options.autoplay || options.monkey)
            backend.useScriptedFinger();
        else
            backend.pointer = std::make_unique<SdlPointerDevice>(*backend.window);
        engine.setRenderEveryFrame(true);
        std::string soundError;
        backend.sound = SdlAudioDevice::open(&soundError);
        if (!backend.sound) spdlog::warn("no sound device ({}); the game plays silently", soundError);
        engine.setAudioDevice(backend.sound.get());
        engine.setShowHapticPulse(true);
    }
    engine.setDisplay(backend.display.get());
    engine.setPointer(backend.pointer.get());
}

// The screenshots the run asks for, written from the frames drawn for them.
struct RunScreenshots {
    explicit RunScreenshots(const std::vector<ScreenshotRequest>& requests) : schedule(requests) {}

    ScreenshotSchedule schedule;
    bool ok = true;
    std::string error;  // why the last one that failed could not be written
};

// Runs frames until the run's stop, the window closing or the bot's end; 1 when a screenshot could not be
// written.
// Who moves the finger (the bot, the monkey or neither) and what runs once a second of game time.
struct RunHooks {
    AutoplayBot* bot = nullptr;
    MonkeyFinger* monkey = nullptr;
    std::function<void()> everySecond;
};

int runFrames(Engine& engine, const RunOptions& options, SdlWindow* window, RunScreenshots& screenshots,
              const RunHooks& hooks) {
    AutoplayBot* bot = hooks.bot;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double lastSecond = 0;
    while (!shouldStop(options, engine.clock()) && stopSignal() == 0) {
        // What the run has written so far reaches the disk at least once a second of game time.
        if (const double second = std::floor(engine.clock().time()); second > lastSecond) {
            lastSecond = second;
            hooks.everySecond();
        }
        double delta = 1.0 / engine.clock().targetFrameRate();
        if (window) {
            if (!window->pumpEvents()) break;
            const auto now = Clock::now();
            delta = std::min(kLongestWindowFrame, std::chrono::duration<double>(now - last).count());
            last = now;
        }
        if (bot) {
            bot->beforeFrame();
            if (bot->outcome() != AutoplayBot::Outcome::Playing) break;
        }
        if (hooks.monkey) hooks.monkey->beforeFrame();
        if (screenshots.schedule.dueBy(engine.clock().time() + delta * engine.clock().timeScale()))
            engine.requestRender();
        engine.runFrame(delta);
        if (!screenshots.ok) {
            std::fprintf(stderr, "atelier: %s\n", screenshots.error.c_str());
            return 1;
        }
        if (window && !window->vsyncEnabled()) {
            // Without vsync, pace the loop to the frame rate the game asked for.
            const auto frameEnd =
                last + std::chrono::duration<double>(1.0 / engine.clock().targetFrameRate());
            std::this_thread::sleep_until(frameEnd);
        }
    }
    return 0;
}

// --level N: the level counter and the shown level both at N, in one write.
void PutSaveAtLevel(IKeyValueStore& store, int level) {
    const std::array<StoredWrite, 2> writes{StoredWrite{"Level", level}, StoredWrite{"ShowLevel", level}};
    if (!store.setAll(writes)) std::fprintf(stderr, "atelier: could not put the save at level %d\n", level);
}

// Starts the game on the save and plays it (the bot too, when asked) to the run's end; the exit status.
int playGame(Engine& engine, const RunOptions& options, IKeyValueStore& store, Backend& backend,
             RunScreenshots& screenshots, const std::function<void()>& everySecond) {
    // A bad document stops the game here with its message (DocumentError), before anything is saved.
    const std::unique_ptr<Game> game = Game::FromDataFolder(engine, resolveDataFolder(options), &store);
    game->SetAdProfile(options.ads);
    if (options.startLevel) PutSaveAtLevel(store, *options.startLevel);
    game->Start();
    std::unique_ptr<AutoplayBot> bot;
    if (options.autoplay) {
        AutoplayBot::Options botOptions;
        botOptions.levels = options.autoplayLevels;
        botOptions.seed = options.seed;
        bot = std::make_unique<AutoplayBot>(engine, *game, *backend.botFinger, botOptions);
    }
    std::unique_ptr<MonkeyFinger> monkey;
    if (options.monkey) monkey = std::make_unique<MonkeyFinger>(*backend.botFinger, options.seed);
    const int status =
        runFrames(engine, options, backend.window.get(), screenshots, {bot.get(), monkey.get(), everySecond});
    if (status != 0 || stopSignal() != 0) return status;
    if (bot) return reportAutoplay(*bot, options, engine.clock().time());
    return status;
}

// 1 (with the reason printed) when the run ended before a screenshot it was asked for.
int reportMissingScreenshots(const ScreenshotSchedule& schedule, double gameSeconds) {
    const auto missing = schedule.missing();
    for (const ScreenshotRequest& request : missing)
        std::fprintf(stderr, "atelier: the screenshot %s at %.2f s was not taken: the run ended at %.2f s\n",
                     request.path.c_str(), request.atSeconds, gameSeconds);
    return missing.empty() ? 0 : 1;
}

void printDemoSummary(const RunOptions& options, const ScreenshotSchedule& screenshots) {
    std::printf("No display found, so this was the headless demo (%.0f s of game time).\n", kDemoSeconds);
    std::printf("  trace:      %s\n", options.tracePath.c_str());
    for (const auto& path : screenshots.written()) std::printf("  screenshot: %s\n", path.c_str());
}

}  // namespace

int runGame(const RunOptions& requested) {
    if (requested.validate) return runValidateCommand(requested);
    const RunOptions options = withStop(requested);

    // The save first: a second game on the same save stops here, before it opens anything.
    std::string saveError;
    const std::unique_ptr<IKeyValueStore> store = openSave(options.savePath, &saveError);
    if (!store) {
        std::fprintf(stderr, "atelier: %s\n", saveError.c_str());
        return 1;
    }

    Engine engine(options.seed);
    engine.setBackground(Color::fromBytes(250, 226, 234));
    TraceWriter traceWriter(engine.clock());
    if (!openTrace(engine, traceWriter, options.tracePath)) return 1;

    Backend backend;
    openBackend(options, engine, backend);
    RunScreenshots screenshots(options.screenshots);
    engine.setFrameDrawnHook([&screenshots](IDisplay& drawn) {
        if (!screenshots.schedule.writeDue(drawn, &screenshots.error)) screenshots.ok = false;
    });

    installStopSignals();
    int status =
        playGame(engine, options, *store, backend, screenshots, [&traceWriter] { traceWriter.flush(); });
    // The mixer closes before the engine: what still plays goes back to the recorder.
    engine.setAudioDevice(nullptr);
    traceWriter.flush();
    if (const int signal = stopSignal()) {
        std::fprintf(stderr,
                     "atelier: stopped by signal %d after %.1f s of game time; trace and save are kept\n",
                     signal, engine.clock().time());
        return 128 + signal;
    }
    if (status == 0) status = reportMissingScreenshots(screenshots.schedule, engine.clock().time());
    if (options.demo) printDemoSummary(options, screenshots.schedule);
    return status;
}

}  // namespace atelier
