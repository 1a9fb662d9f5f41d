#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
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

// The bones the clips turn. A side's bones come in pairs, left then right.
enum class ModelBone : std::uint8_t {
    Root,  // "Bip001"
    Pelvis,
    Spine,
    Spine1,
    Head,
    LUpperArm, RUpperArm,
    LForearm, RForearm,
    LHand, RHand,
    LThigh, RThigh,
    LCalf, RCalf,
    LFoot, RFoot,
    Count
};
constexpr std::size_t kModelBoneCount = static_cast<std::size_t>(ModelBone::Count);

// The bone's name in the model ("Bip001 L Forearm"), and the bone of a name (none for the bones no clip turns).
const char* ModelBoneName(ModelBone bone);
std::optional<ModelBone> ModelBoneNamed(std::string_view name);

// Euler turns (degrees, in each bone's own space) by bone; a bone the clip leaves alone has none.
struct BoneTurns {
    std::array<Vector3, kModelBoneCount> degrees{};

    Vector3& operator[](ModelBone bone) { return degrees[static_cast<std::size_t>(bone)]; }
    const Vector3& operator[](ModelBone bone) const { return degrees[static_cast<std::size_t>(bone)]; }
};

// The clip a state plays for a variant value (rounded; out-of-range values use the nearest variant).
ModelClip ModelMotionClip(ModelAnimatorStates state, float variant);

// The bone turns of the clip at `time` seconds (the others hold their last frame).
BoneTurns ModelMotionSample(const ModelClip& clip, float time);

}  // namespace atelier
