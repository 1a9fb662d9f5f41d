/*
 * Measures what the event bus costs against plain function calls, and how long a whole headless
 * start-up takes. The two dispatch benchmarks do the same work, ten handlers each adding the
 * message's time to one sum, so the gap between their figures is the bus's own overhead. The
 * start-up benchmark builds a fresh engine and game in each iteration and runs frames until a bus
 * message reports the main scene.
 */
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "app/Game.h"
#include "platform/core/event_bus.h"
#include "platform/engine/engine.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/ResourceEvents.h"

namespace atelier {
namespace {

// Publishing a message to ten subscribers through the bus...
void BM_BusPublishTenSubscribers(benchmark::State& state) {
    EventBus bus;
    int sum = 0;
    // Declared after the bus and the sum, so it is destroyed before both of the things its
    // handlers depend on.
    CompositeDisposable subscriptions;
    for (int i = 0; i < 10; ++i)
        bus.subscribe<Event_CameraChange>([&sum](const Event_CameraChange& m) {
            sum += static_cast<int>(m._Time);
        }) | addTo(subscriptions);
    Event_CameraChange message;
    // The handlers cast this to int, so 1.0 makes each publish add 10 to the sum; a value below 1
    // would add nothing.
    message._Time = 1.0f;
    for (auto _ : state) {
        bus.publish(message);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BusPublishTenSubscribers);

// ...against the naive baseline of calling ten std::functions directly.
void BM_BaselineTenFunctions(benchmark::State& state) {
    int sum = 0;
    std::vector<std::function<void(const Event_CameraChange&)>> handlers(
        10, [&sum](const Event_CameraChange& m) { sum += static_cast<int>(m._Time); });
    Event_CameraChange message;
    message._Time = 1.0f;
    for (auto _ : state) {
        for (auto& h : handlers) h(message);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BaselineTenFunctions);

// Start-up from launch to the main scene's first game state, headless (about 190 frames).
void BM_StartupToMainScene(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine;
        bool mainScene = false;
        // Subscribed before the game exists, so a state change raised while it starts is seen too;
        // the frame loop below ends only through this flag.
        auto watch = engine.bus().subscribe<Event_GameStateChange>([&](const Event_GameStateChange& m) {
            if (m._GameStateChange == GameStateChange::InitMainScene) mainScene = true;
        });
        Game game(engine);
        game.Start();
        while (!mainScene) engine.runFrame(1.0 / 60.0);
        benchmark::DoNotOptimize(engine.clock().frameCount());
    }
}
BENCHMARK(BM_StartupToMainScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace atelier
