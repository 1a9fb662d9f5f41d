#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "app/Game.h"
#include "platform/engine/engine.h"
#include "platform/render/png_writer.h"
#include "platform/scene/scene.h"
#include "shared/events/GameFlowEvents.h"
#include "level_entry.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A steady headless frame on the start screen: the model idles, the UI waits for a press.
void BM_SteadyFrameStartScreen(benchmark::State& state) {
    Engine engine;
    Game game(engine);
    game.Start();
    for (int i = 0; i < 600; ++i) engine.runFrame(kFrame);
    for (auto _ : state) engine.runFrame(kFrame);
    benchmark::DoNotOptimize(engine.clock().frameCount());
}
BENCHMARK(BM_SteadyFrameStartScreen)->Unit(benchmark::kMicrosecond);

// A steady headless frame of a level's first step, waiting for the player: the step is set up, its choices
// shown and the model idles. Each step kind is played from a test data folder whose level starts with it.
struct StepLevel {
    const char* folder;
    int level;
};

void steadyStepFrame(benchmark::State& state, StepLevel step) {
    using testing::GameHarness;
    const std::filesystem::path data = std::filesystem::path(ATELIER_TEST_DATA_DIR) / step.folder;
    GameHarness h({}, 1, nullptr, data);
    if (!enterLevel(state, h, step.level)) return;
    h.trace.clear();
    for (auto _ : state) h.frames(1);
    // A step that keeps writing to the trace is not waiting: the figure would not be a steady frame's.
    if (h.trace.size() > 1) state.SkipWithError("the step did not settle");
}

void BM_SteadyFrameCutting(benchmark::State& state) { steadyStepFrame(state, {"cut_levels", 1}); }
void BM_SteadyFramePainting(benchmark::State& state) { steadyStepFrame(state, {"paint_levels", 1}); }
void BM_SteadyFramePrinting(benchmark::State& state) { steadyStepFrame(state, {"paint_levels", 2}); }
void BM_SteadyFrameMakeup(benchmark::State& state) { steadyStepFrame(state, {"makeup_only", 1}); }
BENCHMARK(BM_SteadyFrameCutting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteadyFramePainting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteadyFramePrinting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteadyFrameMakeup)->Unit(benchmark::kMicrosecond);

// The naive baseline: a frame of the engine alone, with an empty scene and no game.
void BM_SteadyFrameEmptyScene(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 60; ++i) engine.runFrame(kFrame);
    for (auto _ : state) engine.runFrame(kFrame);
    benchmark::DoNotOptimize(engine.clock().frameCount());
}
BENCHMARK(BM_SteadyFrameEmptyScene)->Unit(benchmark::kMicrosecond);

// Start-up to the first frame, and on to the moment the start screen shows its button (headless; the
// process-wide caches of sprites and sounds are warm after the first iteration, as in a test run).
void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine;
        Game game(engine);
        game.Start();
        engine.runFrame(kFrame);
        benchmark::DoNotOptimize(engine.clock().frameCount());
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_StartupToStartButton(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine;
        bool shown = false;
        auto watch = engine.bus().subscribe<Event_ShowStartButton>(
            [&](const Event_ShowStartButton&) { shown = true; });
        Game game(engine);
        game.Start();
        while (!shown && engine.clock().frameCount() < 3600) engine.runFrame(kFrame);
        state.counters["game_seconds"] = engine.clock().time();
    }
}
BENCHMARK(BM_StartupToStartButton)->Unit(benchmark::kMillisecond);

// A 720 x 1280 screenshot written as PNG, against the naive baseline of writing its raw bytes.
PixelImage screenshotLike() {
    PixelImage image{720, 1280, std::vector<std::uint8_t>(720u * 1280u * 4u)};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            // Soft gradients with a fine pattern, like a room behind a figure.
            p[0] = static_cast<std::uint8_t>(200 + (x * 7 + y * 3) % 40);
            p[1] = static_cast<std::uint8_t>(150 + (y / 4) % 60);
            p[2] = static_cast<std::uint8_t>(180 + ((x / 16 + y / 16) % 2) * 30);
            p[3] = 255;
        }
    return image;
}

void BM_ScreenshotPng(benchmark::State& state) {
    const PixelImage image = screenshotLike();
    const auto path = std::filesystem::temp_directory_path() / "atelier_bench_shot.png";
    for (auto _ : state) benchmark::DoNotOptimize(writePng(path.string(), image));
    std::filesystem::remove(path);
}
BENCHMARK(BM_ScreenshotPng)->Unit(benchmark::kMillisecond);

void BM_ScreenshotRawBytes(benchmark::State& state) {
    const PixelImage image = screenshotLike();
    const auto path = std::filesystem::temp_directory_path() / "atelier_bench_shot.raw";
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.string().c_str(), "wb");
        if (!file) continue;
        std::fwrite(image.rgba.data(), 1, image.rgba.size(), file);
        std::fclose(file);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ScreenshotRawBytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace atelier
