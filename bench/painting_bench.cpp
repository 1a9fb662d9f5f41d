// Painting a garment texture: strokes with and without the running counters, the counter's query against a
// full scan of the texture, and one dab as the texture grows. bench/painting_ratios.sh prints the ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

#include "platform/painting/paintable_texture.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/texture.h"

namespace atelier {
namespace {

const Color kPaint = Color::fromBytes(230, 40, 90);

// A skirt-sized tube whose texture is `size` on a side, built once per size.
PaintableTexture& garment(int size) {
    static std::map<int, std::unique_ptr<PaintableTexture>> cache;
    static std::shared_ptr<Mesh> mesh = meshes::cylinder(0.2f, 0.8f, 96);
    auto& slot = cache[size];
    if (!slot)
        slot =
            std::make_unique<PaintableTexture>(*mesh, std::make_shared<Texture>(size, size, Color::white()));
    return *slot;
}

// Sixty dabs along a line around the tube, restarting from the same picture each time.
Dab dabOfStroke(int i) {
    const float a = 0.03f * static_cast<float>(i);
    return {
        {0.2f * std::cos(a), 0.1f + 0.005f * static_cast<float>(i), 0.2f * std::sin(a)}, 0.04f, 0.6f, 0.5f};
}

void stroke(benchmark::State& state, bool counting) {
    auto mesh = meshes::cylinder(0.2f, 0.8f, 96);
    PaintableTexture paintable(*mesh, std::make_shared<Texture>(1024, 1024, Color::white()));
    std::shared_ptr<ChangeCounter> counter = counting ? paintable.addChangeCounter() : nullptr;
    const PaintBlend blend = PaintBlend::colourOf(kPaint);
    float seen = 0.0f;
    const std::vector<std::uint8_t> start = paintable.texture().pixels();
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(start.begin(), start.end(), paintable.texture().data());
        state.ResumeTiming();
        for (int i = 0; i < 60; ++i) {
            paintable.paint(dabOfStroke(i), blend);
            if (counter) seen += counter->ratio();
        }
        benchmark::DoNotOptimize(seen);
    }
}
// (a) A 60-dab stroke on a 1024 x 1024 texture without counters...
void BM_PaintStroke60(benchmark::State& state) {
    stroke(state, false);
}
BENCHMARK(BM_PaintStroke60);
// ...and with a change counter that is read after every dab.
void BM_PaintStroke60Counted(benchmark::State& state) {
    stroke(state, true);
}
BENCHMARK(BM_PaintStroke60Counted);

// (a) both, in one loop: the stroke painted without counters and with a counter read after every dab,
// alternately, each timed on its own, so the machine's other work falls on both alike.
void BM_PaintStrokeCountingOverhead(benchmark::State& state) {
    auto mesh = meshes::cylinder(0.2f, 0.8f, 96);
    PaintableTexture plain(*mesh, std::make_shared<Texture>(1024, 1024, Color::white()));
    PaintableTexture counted(*mesh, std::make_shared<Texture>(1024, 1024, Color::white()));
    auto counter = counted.addChangeCounter();
    // The colour changes from stroke to stroke, as the player's choice does, so every stroke writes.
    const PaintBlend blends[2] = {PaintBlend::colourOf(kPaint),
                                  PaintBlend::colourOf(Color::fromBytes(40, 160, 230))};
    double plainSeconds = 0.0, countedSeconds = 0.0;
    float seen = 0.0f;
    int strokes = 0;
    auto timed = [&](PaintableTexture& paintable, ChangeCounter* reading) {
        const PaintBlend& blend = blends[(strokes++ / 2) % 2];
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < 60; ++i) {
            paintable.paint(dabOfStroke(i), blend);
            if (reading) seen += reading->ratio();
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    };
    for (auto _ : state) {
        plainSeconds += timed(plain, nullptr);
        countedSeconds += timed(counted, counter.get());
        benchmark::DoNotOptimize(seen);
    }
    state.counters["plain_us"] = 1e6 * plainSeconds / static_cast<double>(state.iterations());
    state.counters["counted_us"] = 1e6 * countedSeconds / static_cast<double>(state.iterations());
    state.counters["overhead_pct"] = 100.0 * (countedSeconds / plainSeconds - 1.0);
}
BENCHMARK(BM_PaintStrokeCountingOverhead)->UseRealTime();

// (b) The counter's query...
void BM_PaintCounterQuery(benchmark::State& state) {
    PaintableTexture& paintable = garment(static_cast<int>(state.range(0)));
    static std::map<int, std::shared_ptr<ChangeCounter>> counters;
    auto& counter = counters[static_cast<int>(state.range(0))];
    if (!counter) counter = paintable.addChangeCounter();
    for (auto _ : state) benchmark::DoNotOptimize(counter->ratio());
}
BENCHMARK(BM_PaintCounterQuery)->Arg(256)->Arg(512)->Arg(1024)->Arg(2048);

// ...against the naive baseline: comparing every texel with the reference.
void BM_PaintCounterFullScan(benchmark::State& state) {
    PaintableTexture& paintable = garment(static_cast<int>(state.range(0)));
    const std::vector<std::uint8_t>& now = paintable.texture().pixels();
    const std::vector<std::uint8_t>& reference = paintable.startPixels();
    const std::vector<std::uint8_t>& mask = paintable.surface().mask();
    for (auto _ : state) {
        std::size_t equal = 0, counted = 0;
        for (std::size_t t = 0; t < mask.size(); ++t) {
            if (mask[t] != 1) continue;
            ++counted;
            bool same = true;
            for (int k = 0; k < 4; ++k)
                same = same && std::abs(int(now[t * 4 + k]) - int(reference[t * 4 + k])) <= 4;
            equal += same;
        }
        benchmark::DoNotOptimize(static_cast<float>(equal) / static_cast<float>(counted));
    }
}
BENCHMARK(BM_PaintCounterFullScan)->Arg(256)->Arg(512)->Arg(1024)->Arg(2048);

// (c) One dab of the same size on the garment as the texture grows: its cost per texel written stays flat
// (items per second), because the grid hands it only the texels near it.
void BM_PaintDab(benchmark::State& state) {
    PaintableTexture& paintable = garment(static_cast<int>(state.range(0)));
    const PaintBlend blend = PaintBlend::colourOf(kPaint);
    std::size_t written = 0;
    for (auto _ : state) written += paintable.paint({{0.2f, 0.4f, 0.0f}, 0.04f, 0.6f, 0.5f}, blend);
    state.SetItemsProcessed(static_cast<std::int64_t>(written));
    state.counters["texels_per_dab"] =
        static_cast<double>(written) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(BM_PaintDab)->Arg(256)->Arg(512)->Arg(1024)->Arg(2048);

}  // namespace
}  // namespace atelier
