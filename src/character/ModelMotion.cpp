#include "character/ModelMotion.h"

#include <algorithm>
#include <cmath>

namespace atelier {

namespace {

constexpr float kTau = 6.2831853f;
// Longer than the stage's wait before it sends her off, so she is still cross when she turns to go.
constexpr float kAngrySeconds = 2.4f;

int pick(float variant, int lowest, int highest) {
    return std::clamp(static_cast<int>(std::lround(variant)), lowest, highest);
}

float wave(float time, float period, float phase = 0.0f) {
    return std::sin(kTau * (time / period + phase));
}

// 0 to 1 over `span` seconds, eased at both ends: how far into a held pose the clip has moved.
float settle(float time, float span) {
    const float t = std::clamp(time / span, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

const char* const kBoneNames[kModelBoneCount] = {
    "Bip001",           "Bip001 Pelvis",     "Bip001 Spine",   "Bip001 Spine1",    "Bip001 Head",
    "Bip001 L UpperArm", "Bip001 R UpperArm", "Bip001 L Forearm", "Bip001 R Forearm", "Bip001 L Hand",
    "Bip001 R Hand",    "Bip001 L Thigh",    "Bip001 R Thigh", "Bip001 L Calf",    "Bip001 R Calf",
    "Bip001 L Foot",    "Bip001 R Foot",
};

// The bones that come in pairs, by their left one.
enum class Limb : std::uint8_t {
    UpperArm = static_cast<std::uint8_t>(ModelBone::LUpperArm),
    Forearm = static_cast<std::uint8_t>(ModelBone::LForearm),
    Hand = static_cast<std::uint8_t>(ModelBone::LHand),
    Thigh = static_cast<std::uint8_t>(ModelBone::LThigh),
    Calf = static_cast<std::uint8_t>(ModelBone::LCalf),
    Foot = static_cast<std::uint8_t>(ModelBone::LFoot),
};

void turn(BoneTurns& turns, ModelBone bone, Vector3 degrees) {
    turns[bone] += degrees;
}

// Her arms hang a little away from the body; raising one outwards turns her left arm negatively about
// z and her right one positively.
void side(BoneTurns& t, char which, Limb limb, Vector3 degreesForLeft) {
    const float mirror = which == 'L' ? 1.0f : -1.0f;
    const auto bone = static_cast<ModelBone>(static_cast<int>(limb) + (which == 'L' ? 0 : 1));
    t[bone] += Vector3(degreesForLeft.x, degreesForLeft.y * mirror, degreesForLeft.z * mirror);
}

// A rise and fall over `span` seconds from `start`: 0, up to 1 half way, back to 0.
float bump(float time, float start, float span) {
    const float t = (time - start) / span;
    return t <= 0.0f || t >= 1.0f ? 0.0f : std::sin(0.5f * kTau * t);
}

// Arms at rest are never locked straight: soft elbows, wrists turned in a little.
void softArms(BoneTurns& t, float amount = 1.0f) {
    for (char s : {'L', 'R'}) {
        side(t, s, Limb::Forearm, Vector3{-14, 0, 4} * amount);
        side(t, s, Limb::Hand, Vector3{-6, 0, 8} * amount);
    }
}

void breathe(BoneTurns& t, float time) {
    turn(t, ModelBone::Spine1, {1.5f * wave(time, 3.2f), 0, 0});
    turn(t, ModelBone::Head, {1.2f * wave(time, 3.2f, 0.25f), 0, 0});
    side(t, 'L', Limb::UpperArm, {0, 0, -4.0f - 1.5f * wave(time, 3.2f)});
    side(t, 'R', Limb::UpperArm, {0, 0, -4.0f - 1.5f * wave(time, 3.2f)});
}

// The back of the hand on the hip, elbow out.
void handOnHip(BoneTurns& t, char which, float amount) {
    side(t, which, Limb::UpperArm, Vector3{10, 0, -40} * amount);
    side(t, which, Limb::Forearm, Vector3{-24, 0, 84} * amount);
    side(t, which, Limb::Hand, Vector3{0, 0, -20} * amount);
}

void idle(BoneTurns& t, int variant, float time) {
    breathe(t, time);
    softArms(t);
    if (variant == 2) {
        // Weight from one foot to the other, looking about.
        turn(t, ModelBone::Pelvis, {0, 0, 3.0f * wave(time, 4.0f)});
        turn(t, ModelBone::Spine, {0, 0, -2.5f * wave(time, 4.0f)});
        turn(t, ModelBone::Head, {0, 18.0f * wave(time, 4.0f, 0.1f), 0});
    } else if (variant == 3) {
        handOnHip(t, 'L', 1.0f);
        turn(t, ModelBone::Head, {0, 0, 4.0f + 2.0f * wave(time, 3.0f)});
    }
}

// Arms folded tight, a stamp of the foot, chin up and the face turned away.
void angry(BoneTurns& t, float time) {
    const float in = settle(time, 0.35f);
    for (char s : {'L', 'R'}) {
        side(t, s, Limb::UpperArm, Vector3{-28, 0, 16} * in);
        side(t, s, Limb::Forearm, Vector3{-96, 62, 0} * in);
        side(t, s, Limb::Hand, Vector3{0, 0, 10} * in);
    }
    const float stamp = bump(time, 0.25f, 0.45f);
    side(t, 'R', Limb::Thigh, {-28.0f * stamp, 0, 0});
    side(t, 'R', Limb::Calf, {42.0f * stamp, 0, 0});
    const float huff = settle(time - 0.3f, 0.4f);
    turn(t, ModelBone::Head,
         {-10.0f * in, 28.0f * huff + 6.0f * wave(time, 0.45f) * (1.0f - huff), 6.0f * huff});
    turn(t, ModelBone::Spine1, {-5.0f * in, -6.0f * huff, 0});
    turn(t, ModelBone::Pelvis, {0, 0, 4.0f * huff});
}

void pose(BoneTurns& t, int variant, float time) {
    const float in = settle(time, 0.6f);
    breathe(t, time);
    softArms(t);
    if (variant == 1) {
        handOnHip(t, 'R', in);
        turn(t, ModelBone::Head, Vector3{-4, -12, 8} * in);
        turn(t, ModelBone::Pelvis, Vector3{0, 0, 5} * in);
    } else if (variant == 2) {
        // Both hands behind the head.
        for (char s : {'L', 'R'}) {
            side(t, s, Limb::UpperArm, Vector3{-16, 0, -128} * in);
            side(t, s, Limb::Forearm, Vector3{-30, 0, -100} * in);
        }
        turn(t, ModelBone::Head, Vector3{-8, 0, 0} * in);
    } else {
        handOnHip(t, 'L', in);
        side(t, 'R', Limb::UpperArm, Vector3{-20, 0, -140} * in);
        side(t, 'R', Limb::Forearm, Vector3{-40, 0, -30} * in);
        side(t, 'R', Limb::Hand, Vector3{0, 0, -20} * in);
        turn(t, ModelBone::Spine1, Vector3{0, 0, -6} * in);
    }
}

void walk(BoneTurns& t, float time) {
    const float step = wave(time, 1.0f);
    turn(t, ModelBone::Pelvis, {0, 5.0f * step, 0});
    turn(t, ModelBone::Spine1, {3.0f, -4.0f * step, 0});
    side(t, 'L', Limb::Thigh, {-25.0f * step, 0, 0});
    side(t, 'R', Limb::Thigh, {25.0f * step, 0, 0});
    side(t, 'L', Limb::Calf, {30.0f * std::max(0.0f, step), 0, 0});
    side(t, 'R', Limb::Calf, {30.0f * std::max(0.0f, -step), 0, 0});
    side(t, 'L', Limb::Foot, {-12.0f * std::max(0.0f, step), 0, 0});
    side(t, 'R', Limb::Foot, {-12.0f * std::max(0.0f, -step), 0, 0});
    // The arms swing against the legs, elbows bending on the forward swing.
    side(t, 'L', Limb::UpperArm, {20.0f * step, 0, -6});
    side(t, 'R', Limb::UpperArm, {-20.0f * step, 0, -6});
    side(t, 'L', Limb::Forearm, {-18.0f - 14.0f * std::max(0.0f, -step), 0, 4});
    side(t, 'R', Limb::Forearm, {-18.0f - 14.0f * std::max(0.0f, step), 0, 4});
    for (char s : {'L', 'R'}) side(t, s, Limb::Hand, {-6, 0, 8});
}

void happy(BoneTurns& t, int variant, float time) {
    const float in = settle(time, 0.3f);
    if (variant == 1) {
        // A twirl on the spot, arms lifted like a dancer's.
        turn(t, ModelBone::Root, {0, 360.0f * settle(time - 0.2f, 1.4f), 0});
        for (char s : {'L', 'R'}) {
            side(t, s, Limb::UpperArm, Vector3{-18, 0, -72} * in);
            side(t, s, Limb::Forearm, Vector3{-36, 0, -48} * in);
            side(t, s, Limb::Hand, Vector3{0, 0, -24} * in);
        }
        turn(t, ModelBone::Head, Vector3{-6, 0, 0} * in);
    } else if (variant == 2) {
        const float clap = 0.5f + 0.5f * wave(time, 0.33f);
        for (char s : {'L', 'R'}) {
            // Forward, and the hands come together in front of her.
            side(t, s, Limb::UpperArm, Vector3{-60, 15.0f * clap, 0} * in);
            side(t, s, Limb::Forearm, Vector3{-40, 25.0f * clap, 0} * in);
            side(t, s, Limb::Hand, Vector3{0, 0, 20} * in);
        }
        turn(t, ModelBone::Head, Vector3{-5, 0, 0} * in);
    } else {
        side(t, 'R', Limb::UpperArm, Vector3{-75, 0, 10} * in);
        side(t, 'R', Limb::Forearm, Vector3{-55, 0, 0} * in);
        side(t, 'R', Limb::Hand, Vector3{-10, 0, 0} * in);
        turn(t, ModelBone::Head, {6.0f * std::max(0.0f, wave(time, 0.6f)) * in, 0, 6.0f * in});
        handOnHip(t, 'L', in);
    }
}

// Idle or happy with a negative variant: the cross one, voiced once, held until the next request.
void angryClip(ModelClip& clip) {
    clip.variant = -1;
    clip.length = kAngrySeconds;
    clip.loop = false;
    clip.events = {{0.2f, "M_angry"}};
}

}  // namespace

const char* ModelBoneName(ModelBone bone) {
    const auto i = static_cast<std::size_t>(bone);
    return i < kModelBoneCount ? kBoneNames[i] : "";
}

std::optional<ModelBone> ModelBoneNamed(std::string_view name) {
    for (std::size_t i = 0; i < kModelBoneCount; ++i)
        if (name == kBoneNames[i]) return static_cast<ModelBone>(i);
    return std::nullopt;
}

ModelClip ModelMotionClip(ModelAnimatorStates state, float variant) {
    ModelClip clip;
    clip.state = state;
    switch (state) {
        case ModelAnimatorStates::Idle:
            if (variant < 0) {
                angryClip(clip);
            } else {
                clip.variant = pick(variant, 1, 3);
                clip.length = 12.0f;
            }
            break;
        case ModelAnimatorStates::Pose:
            clip.variant = pick(variant, 1, 3);
            clip.length = 6.4f;
            break;
        case ModelAnimatorStates::Walk:
            clip.length = 1.0f;
            break;
        case ModelAnimatorStates::Happy: {
            // The unhappy variant is no spin: she leaves cross.
            if (variant < 0) {
                angryClip(clip);
                break;
            }
            clip.variant = pick(variant, 1, 3);
            clip.length = 2.2f;
            clip.loop = false;
            static const char* const voices[] = {"M_happy_1", "M_happy_2", "M_happy_3"};
            clip.events = {{0.15f, voices[clip.variant - 1]}};
            break;
        }
    }
    return clip;
}

BoneTurns ModelMotionSample(const ModelClip& clip, float time) {
    // Looping clips are made of whole periods and settled holds, so they run on without wrapping.
    const float t = clip.loop ? std::max(time, 0.0f) : std::clamp(time, 0.0f, clip.length);
    BoneTurns turns;
    switch (clip.state) {
        case ModelAnimatorStates::Idle:
            if (clip.variant < 0)
                angry(turns, t);
            else
                idle(turns, clip.variant, t);
            break;
        case ModelAnimatorStates::Pose:
            pose(turns, clip.variant, t);
            break;
        case ModelAnimatorStates::Walk:
            walk(turns, t);
            break;
        case ModelAnimatorStates::Happy:
            if (clip.variant < 0)
                angry(turns, t);
            else
                happy(turns, clip.variant, t);
            break;
    }
    return turns;
}

}  // namespace atelier
