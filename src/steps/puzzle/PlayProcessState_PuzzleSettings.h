#pragma once
#include "platform/core/settings_fields.h"

namespace atelier {

// Tuning of the puzzle step (the step class takes it as its Settings).
struct PlayProcessState_PuzzleSettings {
    float ControlObjFollowLerp = 0.0f;  // per-frame blend of a held piece toward the finger's point
    float Pos_Y = 0.0f;                 // the drag plane holds the points with y = -Pos_Y
    float SuccessDistance = 0.05f;      // a piece this close to its slot is placed
};
ATELIER_SETTINGS_FIELDS(PlayProcessState_PuzzleSettings, ControlObjFollowLerp, Pos_Y, SuccessDistance)

}  // namespace atelier
