#pragma once
#include <cstdint>

#include "platform/core/enum_names.h"

namespace atelier {

// The kinds of step a level is played in. The value is also the factory slot of the kind. What each kind
// is (its step-list code, room, camera, ...) is in the step table (level/StepTable.h).
enum class PlayProcessStates : std::int32_t {
    Cut = 0,
    Paint = 1,
    Brush = 2,
    Pendant = 3,
    Makeup = 4,
    Show = 5,
    Start = 6,
    End = 7,
    Changing = 8,
    MakeNecklace = 9,
    Decal = 10,
    PaintWithMask = 11,
    Puzzle = 12,
    Erase = 13,
    DyeNails = 14,
    Sticky = 15,
    Shave = 16,
    Iron = 17,
    Band = 18,
};
ATELIER_ENUM_NAMES(PlayProcessStates, Cut, Paint, Brush, Pendant, Makeup, Show, Start, End, Changing,
                   MakeNecklace, Decal, PaintWithMask, Puzzle, Erase, DyeNails, Sticky, Shave, Iron, Band)

inline constexpr int kPlayProcessStateCount = 19;

// The step machine's own states: the one it starts in, and the one it passes through between steps.
inline constexpr PlayProcessStates kStartKind = PlayProcessStates::Start;
inline constexpr PlayProcessStates kChangingKind = PlayProcessStates::Changing;

}  // namespace atelier
