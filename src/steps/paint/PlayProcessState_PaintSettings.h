#pragma once
#include <glm/vec3.hpp>

#include "platform/core/settings_fields.h"

namespace atelier {

// Tuning of the spray-painting step (the step class takes it as its Settings).
struct PlayProcessState_PaintSettings {
    glm::vec3 StartPaintPos{
        0.05f, 0.97f,
        -2.05f};  // rest position of the can, low right in the play view, clear of the "next" button
    glm::vec3 StartPaintRotate{0.0f, 0.0f, 0.0f};  // its rest rotation, Euler degrees
    float CameraDistance_PaintShowObj = 5.0f;      // depth of the finger's point while the can follows it
    glm::vec3 LogicPaintDistanceOffset{0.0f, 0.05f, 0.2f};
    float RotateSpeedParam_ChooseModel = 1.0f;  // degrees per pixel per second, dragging the model
    float RotateSpeedParam_ChoosePaint = 1.0f;  // model turn while the can is held off-centre
    glm::vec3 StartRotate_PaintModel{25.0f, -85.0f, 0.0f};
    float RotateParam_PaintAll = 1.0f;     // can yaw at the screen's edge, degrees
    float PaintFollowLerp = 0.2f;          // per-frame blend toward the finger
    float ResetPaintTransformTime = 0.5f;  // seconds of the return tweens
    float m_VibrationInterval = 0.5f;
};
ATELIER_SETTINGS_FIELDS(PlayProcessState_PaintSettings, StartPaintPos, StartPaintRotate,
                        CameraDistance_PaintShowObj, LogicPaintDistanceOffset, RotateSpeedParam_ChooseModel,
                        RotateSpeedParam_ChoosePaint, StartRotate_PaintModel, RotateParam_PaintAll,
                        PaintFollowLerp, ResetPaintTransformTime, m_VibrationInterval)

}  // namespace atelier
