#pragma once
#include <array>

#include <benchmark/benchmark.h>

#include "support/game_harness.h"

namespace atelier {

// Brings a harness not yet started to a level's first step as a player gets there: the save put at `level`,
// the game started, the start button pressed once it shows, and six seconds for the step to be set up, the
// order card in its corner and the choices shown. At level 0 it stops on the start screen with its button up.
// False, with the benchmark marked skipped, when a button never came.
inline bool enterLevel(benchmark::State& state, testing::GameHarness& h, int level) {
    if (level > 0) {
        const std::array<StoredWrite, 2> atLevel{StoredWrite{"Level", level}, StoredWrite{"ShowLevel", level}};
        h.memoryStore.setAll(atLevel);
    }
    h.start();
    if (!h.runUntil("Event_ShowStartButton")) {
        state.SkipWithError("no start button");
        return false;
    }
    h.advance(0.5);
    if (level == 0) return true;
    if (!h.tap("Btn_Start")) {
        state.SkipWithError("no start button to press");
        return false;
    }
    h.advance(6.0);
    return true;
}

}  // namespace atelier
