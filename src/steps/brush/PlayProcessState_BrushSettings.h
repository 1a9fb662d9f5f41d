#pragma once
#include <glm/vec3.hpp>

#include "platform/core/settings_fields.h"

namespace atelier {

// Tuning of the printing step (the step class takes it as its Settings).
struct PlayProcessState_BrushSettings {
    float CameraDistance = 5.0f;  // depth of the finger's point while the brush follows it
    glm::vec3 StartBrushPos{
        0.05f, 0.97f,
        -2.05f};  // rest position of the brush, low right in the play view, clear of the "next" button
    glm::vec3 StartBrushAllRotate{0.0f};        // rest rotation of the brush, Euler degrees
    glm::vec3 StartBrushModelRotate{0.0f};      // rest rotation of its model, Euler degrees
    float ResetBrushTransformTime = 0.0f;       // seconds of the return tweens
    float RotateSpeedParam_ChooseModel = 0.0f;  // degrees per pixel per second, dragging the model
    float BrushFollowLerp = 0.1f;               // per-frame blend toward the finger
    float RotateSpeedParam_ChooseBrush = 1.0f;  // model turn while the brush is held off-centre
    float RotateParam_BrushAll_Y = -0.05f;      // brush yaw per pixel of horizontal offset
    float RotateParam_BrushAll_X = -0.05f;      // brush pitch per pixel of vertical offset
    float m_VibrationInterval = 0.5f;
};
ATELIER_SETTINGS_FIELDS(PlayProcessState_BrushSettings, CameraDistance, StartBrushPos, StartBrushAllRotate,
                        StartBrushModelRotate, ResetBrushTransformTime, RotateSpeedParam_ChooseModel,
                        BrushFollowLerp, RotateSpeedParam_ChooseBrush, RotateParam_BrushAll_Y,
                        RotateParam_BrushAll_X, m_VibrationInterval)

}  // namespace atelier
