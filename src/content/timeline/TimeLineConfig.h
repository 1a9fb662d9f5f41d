#pragma once
#include "platform/math/vector_math.h"

namespace atelier {

struct TimeLineConfig {
    // One cut line of a cutting timeline: when it starts and ends on the clock, and how the view camera
    // and the free scissors stand to begin it.
    struct SinglePointInfo {
        float Time = 0.0f;     // seconds: the line starts
        float EndTime = 0.0f;  // seconds: the line ends
        Vector3 CameraPos{0.0f};
        Vector3 CameraRot{0.0f};  // Euler degrees
        float CameraFov = 40.0f;
        Vector3 ScissorsPos{0.0f};
        Vector3 ScissorsRot{0.0f};  // Euler degrees
    };
};

}  // namespace atelier
