// Painting a garment texture: strokes with and without the running counters, the counter's query against a
// full scan of the texture, and one dab as the texture grows. bench/painting_ratios.sh prints the ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>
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

// A 1024 x 1024 tube to paint strokes on, one per use, built once.
PaintableTexture& strokeGarment(int use) {
    static std::map<int, std::unique_ptr<PaintableTexture>> cache;
    static std::shared_ptr<Mesh> mesh = meshes::cylinder(0.2f, 0.8f, 96);
    auto& slot = cache[use];
    if (!slot)
        slot = std::make_unique<PaintableTexture>(*mesh, std::make_shared<Texture>(1024, 1024, Color::white()));
    return *slot;
}

// The stroke's 60 dabs, reading `counter` after each when there is one; its time in seconds.
double timedStroke(PaintableTexture& paintable, const ChangeCounter* counter, const PaintBlend& blend,
                   float& seen) {
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < 60; ++i) {
        paintable.paint(dabOfStroke(i), blend);
        if (counter) seen += counter->ratio();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

void stroke(benchmark::State& state, bool counting) {
    PaintableTexture& paintable = strokeGarment(counting ? 1 : 0);
    // The picture goes back to the start before each stroke behind the counter's back: its figure drifts,
    // its work does not.
    static std::shared_ptr<ChangeCounter> counted = strokeGarment(1).addChangeCounter();
    const ChangeCounter* counter = counting ? counted.get() : nullptr;
    const PaintBlend blend = PaintBlend::colourOf(kPaint);
    float seen = 0.0f;
    const std::vector<std::uint8_t> start = paintable.startPixels();
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(start.begin(), start.end(), paintable.texture().data());
        state.ResumeTiming();
        timedStroke(paintable, counter, blend, seen);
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

// (a) both, as pairs: in each iteration the stroke is painted once without counters and once with a counter
// read after every dab, in turns (plain first, then counted first), each timed on its own. The overhead is
// the median of the pairs' ratios, so what the machine's other work does to one pair does not move it.
void BM_PaintStrokeCountingOverhead(benchmark::State& state) {
    PaintableTexture& plain = strokeGarment(2);
    PaintableTexture& counted = strokeGarment(3);
    static std::shared_ptr<ChangeCounter> counter = counted.addChangeCounter();
    // The colour changes from pair to pair, as the player's choice does, so every stroke writes.
    const PaintBlend blends[2] = {PaintBlend::colourOf(kPaint),
                                  PaintBlend::colourOf(Color::fromBytes(40, 160, 230))};
    std::vector<double> plainTimes, countedTimes, ratios;
    float seen = 0.0f;
    int pair = 0;
    for (auto _ : state) {
        const PaintBlend& blend = blends[pair % 2];
        double p = 0.0, c = 0.0;
        if (pair % 2 == 0) {
            p = timedStroke(plain, nullptr, blend, seen);
            c = timedStroke(counted, counter.get(), blend, seen);
        } else {
            c = timedStroke(counted, counter.get(), blend, seen);
            p = timedStroke(plain, nullptr, blend, seen);
        }
        ++pair;
        plainTimes.push_back(p);
        countedTimes.push_back(c);
        ratios.push_back(c / p);
        benchmark::DoNotOptimize(seen);
    }
    state.counters["plain_us"] = 1e6 * median(plainTimes);
    state.counters["counted_us"] = 1e6 * median(countedTimes);
    state.counters["overhead_pct"] = 100.0 * (median(ratios) - 1.0);
}
BENCHMARK(BM_PaintStrokeCountingOverhead)->UseRealTime()->Iterations(150);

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
