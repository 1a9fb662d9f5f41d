#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>

#include "platform/engine/engine.h"
#include "platform/gl/gl_pass_timer.h"
#include "platform/headless/headless_display.h"
#include "level_entry.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

// The CPU time of the whole process, the rasteriser's threads included.
double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct DrawnLevel {
    const char* folder;
    int level;  // 0: the start screen
};

// Whole frames drawn with the real renderer on the headless GL context (the software rasteriser where
// there is no GPU), read back so that each figure is a finished frame. Pin the rasteriser's threads from
// outside (LP_NUM_THREADS=2) to match the slowest machine a player may have; with ATELIER_GL_PASS_TIMES
// set the passes' times are logged as in the window.
void drawnFrame(benchmark::State& state, DrawnLevel at) {
    using testing::GameHarness;
    const int width = static_cast<int>(state.range(0));
    HeadlessDisplay display({width, width * 16 / 9});
    const std::filesystem::path data = std::filesystem::path(ATELIER_TEST_DATA_DIR) / at.folder;
    GameHarness h({}, 1, nullptr, data);
    h.engine.setDisplay(&display);
    if (!enterLevel(state, h, at.level)) return;
    h.engine.setRenderEveryFrame(true);
    h.frames(60);  // the first drawn frames make the GPU copies and the rasteriser its shader variants
    if (display.renderPathName() == "software") {
        state.SkipWithError("no GL context here: the CPU fallback draws no 3D scene");
        return;
    }
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        h.frames(1);
        benchmark::DoNotOptimize(display.readPixels());
        GlPassTimer::instance().frameDone();
    }
    // The rasteriser's own threads included: the work a frame takes, less open to a busy machine's noise
    // than the wall clock.
    state.counters["cpu_ms_all_threads"] = benchmark::Counter(
        (processCpuSeconds() - cpuBefore) * 1e3 / static_cast<double>(state.iterations()));
}

void BM_DrawnFrameStartScreen(benchmark::State& state) { drawnFrame(state, {"makeup_only", 0}); }
void BM_DrawnFrameMakeup(benchmark::State& state) { drawnFrame(state, {"makeup_only", 1}); }
void BM_DrawnFramePainting(benchmark::State& state) { drawnFrame(state, {"paint_levels", 1}); }
// The argument is the picture's width: 540 is the window's, 432 the same frame at four fifths of its
// size, which is what the window draws its 3D scene at on a machine that cannot keep up.
BENCHMARK(BM_DrawnFrameStartScreen)->Unit(benchmark::kMillisecond)->Arg(540)->Arg(432);
BENCHMARK(BM_DrawnFrameMakeup)->Unit(benchmark::kMillisecond)->Arg(540)->Arg(432);
BENCHMARK(BM_DrawnFramePainting)->Unit(benchmark::kMillisecond)->Arg(540)->Arg(432);

}  // namespace
}  // namespace atelier
