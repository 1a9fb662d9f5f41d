#pragma once
#include <cmath>
#include <filesystem>

#include "platform/engine/engine.h"

namespace atelier::testing {

// The headless frame: every test clock ticks at 60 frames a second.
inline constexpr double kFrame = 1.0 / 60.0;

// Runs the engine for `seconds` of game time, in whole frames.
inline void runSeconds(Engine& engine, double seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) engine.runFrame(kFrame);
}

// The documents folder of tests/data/ that holds only makeup levels, which the bot plays to the end.
inline const std::filesystem::path kMakeupOnly = std::filesystem::path(ATELIER_TEST_DATA_DIR) / "makeup_only";

}  // namespace atelier::testing
