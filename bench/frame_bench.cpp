#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"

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

// The naive baseline: a frame of the engine alone, with an empty scene and no game.
void BM_SteadyFrameEmptyScene(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 60; ++i) engine.runFrame(kFrame);
    for (auto _ : state) engine.runFrame(kFrame);
    benchmark::DoNotOptimize(engine.clock().frameCount());
}
BENCHMARK(BM_SteadyFrameEmptyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace atelier
