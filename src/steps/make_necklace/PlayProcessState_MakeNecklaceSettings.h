#pragma once
#include <glm/vec3.hpp>

#include "platform/core/settings_fields.h"

namespace atelier {

// Tuning of the necklace step (the step class takes it as its Settings).
struct PlayProcessState_MakeNecklaceSettings {
    float Pos_Z = -0.63f;                        // the plane z = Pos_Z on which a gem in hand moves
    float ControlObjFollowLerp = 0.5f;           // per-frame blend of a gem in hand toward the finger
    float PearlMoveSpeed = 0.2f;                 // seconds per segment of a gem's slide along the rope
    float JointMassScale = 2.0f;                 // of the joint that holds a gem on the rope
    float JointBreakForce = 200.0f;              // of that joint
    float MoveForceParam = 10.0f;                // pull per pixel on a held gem that is on the rope
    float CameraDistance = 1.0f;                 // kept in the asset; the step does not read it
    glm::vec3 InHandForward{0.0f, 0.0f, -1.0f};  // kept in the asset; the step does not read it
};
ATELIER_SETTINGS_FIELDS(PlayProcessState_MakeNecklaceSettings, Pos_Z, ControlObjFollowLerp, PearlMoveSpeed,
                        JointMassScale, JointBreakForce, MoveForceParam, CameraDistance, InHandForward)

}  // namespace atelier
