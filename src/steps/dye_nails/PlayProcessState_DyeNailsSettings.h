#pragma once
#include <glm/gtc/quaternion.hpp>

#include "platform/core/settings_fields.h"

namespace atelier {

// Tuning of the nail step (the step class takes it as its Settings).
struct PlayProcessState_DyeNailsSettings {
    float Pos_Y = 0.0f;              // the cleaning tool's drag plane holds the points with y = -Pos_Y
    float Brush_Pos_Z_Start = 0.0f;  // brush local z at painting progress 0
    float Brush_Pos_Z_End = 0.0f;    // and at progress 1
    // Brush rotations with the finger up and down. Identity until the asset says otherwise: an
    // all-zero quaternion is no rotation at all and would collapse the brush.
    glm::quat Brush_Rot_Start{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat Brush_Rot_End{1.0f, 0.0f, 0.0f, 0.0f};
    float BrushRotateTime = 0.3f;  // seconds of the brush rotation tweens
    float BrushMoveSpeed = 1.0f;   // painting progress per second while held
    float m_VibrationInterval = 0.7f;
};
ATELIER_SETTINGS_FIELDS(PlayProcessState_DyeNailsSettings, Pos_Y, Brush_Pos_Z_Start, Brush_Pos_Z_End,
                        Brush_Rot_Start, Brush_Rot_End, BrushRotateTime, BrushMoveSpeed, m_VibrationInterval)

}  // namespace atelier
