#pragma once
#include <glm/vec3.hpp>

#include "platform/core/settings_fields.h"

namespace atelier {

// Tuning of the glue-and-fluff step (the step class takes it as its Settings).
struct PlayProcessState_StickySettings {
    glm::vec3 All_StartPos{0.0f};    // rest position of the applicator; start of the first hint
    glm::vec3 All_StartRot{0.0f};    // its rest rotation, Euler degrees
    glm::vec3 Model_StartRot{0.0f};  // rest rotation of its model, Euler degrees
    float CameraDistance = 0.0f;     // depth of the finger's point while the applicator follows it
    float ResetTime = 0.0f;          // seconds of the return tweens after release
    float ControlObjFollowLerp = 0.0f;
    float RotateParam_ControlObj_X = 0.0f;  // tilt per pixel of vertical finger offset
    float RotateParam_ControlObj_Y = 0.0f;  // tilt per pixel of horizontal finger offset
    float m_VibrationInterval = 0.2f;
};
ATELIER_SETTINGS_FIELDS(PlayProcessState_StickySettings, All_StartPos, All_StartRot, Model_StartRot,
                        CameraDistance, ResetTime, ControlObjFollowLerp, RotateParam_ControlObj_X,
                        RotateParam_ControlObj_Y, m_VibrationInterval)

}  // namespace atelier
