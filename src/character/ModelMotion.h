#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/math/vector_math.h"
#include "shared/records/ModelAnimatorStates.h"

namespace atelier {

// The clips of the model's animation controller ("Animator_Model"), made procedurally: each clip turns
// the "Bip001 …" bones away from their rest pose over time. A state's clip is picked by its variant (the
// float parameter read when the state starts): idle 1–3, pose 1–3, happy 1–3 (spin, clap, thumbs up);
// a negative idle or happy variant is the angry one (arms folded, a stamp); walking has one cycle.
struct ModelClipEvent {
    float time;        // seconds into the clip
    const char* name;  // the ModelAnimator method it calls
};

struct ModelClip {
    ModelAnimatorStates state = ModelAnimatorStates::Idle;
    int variant = 1;
    float length = 1.0f;
    bool loop = true;
    std::vector<ModelClipEvent> events;
};

// Euler turns (degrees, in each bone's own space) by bone name.
using BoneTurns = std::map<std::string, Vector3>;

// The clip a state plays for a variant value (rounded; out-of-range values use the nearest variant).
ModelClip ModelMotionClip(ModelAnimatorStates state, float variant);

// The bone turns of the clip at `time` seconds (the others hold their last frame).
BoneTurns ModelMotionSample(const ModelClip& clip, float time);

}  // namespace atelier
