#pragma once
#include <glm/vec3.hpp>

#include "platform/core/settings_fields.h"
#include "platform/tween/animation_curve.h"

namespace atelier {

// Tuning of the cutting step (the step class takes it as its Settings).
struct PlayProcessState_CutSettings {
    glm::vec3 StartPos_Scissors{0.0f};  // rest position of the free scissors under the tool holder
    glm::vec3 StartRot_Scissors{0.0f};  // their rest rotation, Euler degrees
    float CutSpeed = 1.0f;              // playback speed of both timelines while cutting
    // Eases of the camera and scissors moves. Plain linear until the asset gives the authored curves,
    // so that a move always arrives (an empty curve would hold it at its start).
    AnimationCurve OutCurveMove = AnimationCurve::linear();
    AnimationCurve OutCurveRotate = AnimationCurve::linear();
    float EnterPathTime = 0.0f;  // seconds of the moves in toward the line
    float OutPathTime = 0.0f;    // seconds of the moves out to the overview and the tool holder
    float IgnoreTime = 0.0f;     // a release this close to the end of a line does not stop it
    float m_VibrationInterval = 0.5f;
};
ATELIER_SETTINGS_FIELDS(PlayProcessState_CutSettings, StartPos_Scissors, StartRot_Scissors, CutSpeed,
                        OutCurveMove, OutCurveRotate, EnterPathTime, OutPathTime, IgnoreTime,
                        m_VibrationInterval)

}  // namespace atelier
