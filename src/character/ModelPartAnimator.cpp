/*
 * Plays clips on one character part by turning its bones away from their recorded rest rotations.
 * SetController or onAttach gathers the bones; each update then takes at most one pending trigger,
 * advances the clip times by the clock's delta, hands out the events passed and writes the blended
 * pose. Rest rotations are read from the tree during gathering, so the bones must stand at rest at
 * that moment. Without a controller or a clock an update does nothing.
 */
#include "character/ModelPartAnimator.h"

#include <algorithm>

#include "character/ModelAnimator.h"
#include "components/ModelPoint.h"
#include "platform/scene/game_object.h"

namespace atelier {

namespace {

// The trigger order when several are pending (the model's own animator lets only one be).
const char* const kStateTriggers[] = {"Idle", "Pose", "Walk", "Happy"};
// Shares its index with kStateTriggers, and onUpdate casts that index to ModelAnimatorStates, so
// both lists must keep the enum's order. Null marks a state without a float, which starts with
// variant 1.
const char* const kStateFloats[] = {"IdleFloat", "PoseFloat", nullptr, "HappyFloat"};

}  // namespace

int ModelPartAnimator::StringToHash(std::string_view name) {
    // FNV-1a: the same number for the same name in every run.
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast keeps a byte above 127 from sign-extending into the upper bits of the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// Bones, pending triggers and clip progress are not carried over: the source's bones belong to
// another tree, and the copy starts in idle.
ModelPartAnimator::ModelPartAnimator(const ModelPartAnimator& other)
    : ComponentOf<ModelPartAnimator>(other),
      applyRootMotion(other.applyRootMotion),
      _controller(other._controller),
      _clock(other._clock),
      _floats(other._floats) {}

void ModelPartAnimator::SetController(std::string_view name, const FrameClock* clock) {
    // Back to the rest pose before the old controller lets go of the bones.
    for (Bone& bone : _bones)
        if (Transform* t = bone.transform.get()) t->setLocalRotation(bone.rest);
    _bones.clear();
    _triggers.clear();
    _controller = std::string(name);
    _clock = clock;
    _clip = _fromClip = ModelMotionClip(ModelAnimatorStates::Idle, 1.0f);
    _time = _fromTime = 0.0f;
    _blend = 1.0f;
    if (!_controller.empty()) CollectBones();
}

float ModelPartAnimator::GetFloat(int hash) const {
    auto it = _floats.find(hash);
    return it == _floats.end() ? 0.0f : it->second;
}

void ModelPartAnimator::CollectBones() {
    if (!isAttached()) return;
    std::vector<Transform*> open = {&transform()};
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        if (t->gameObject().name().rfind("Bip001", 0) == 0)
            _bones.push_back(
                {Ref<Transform>(t), t->localRotation(), ModelBoneNamed(t->gameObject().name())});
        for (std::size_t i = t->childCount(); i-- > 0;) open.push_back(&t->child(i));
    }
}

void ModelPartAnimator::Enter(ModelAnimatorStates state, float variant) {
    _fromClip = _clip;
    _fromTime = _time;
    _blend = 0.0f;
    _clip = ModelMotionClip(state, variant);
    _time = 0.0f;
}

void ModelPartAnimator::onUpdate() {
    if (_controller.empty() || !_clock) return;
    for (int i = 0; i < 4; ++i) {
        const int trigger = StringToHash(kStateTriggers[i]);
        if (!IsTriggerSet(trigger)) continue;
        ResetTrigger(trigger);
        Enter(static_cast<ModelAnimatorStates>(i),
              kStateFloats[i] ? GetFloat(StringToHash(kStateFloats[i])) : 1.0f);
        // One trigger per update; the others stay set for later updates.
        break;
    }
    const float delta = _clock->delta();
    const float before = _time;
    _time += delta;
    _fromTime += delta;
    _blend = std::min(1.0f, _blend + delta / kBlendSeconds);
    // Must come before the hand-over to idle: Enter replaces _clip, and events in its last stretch
    // would be lost.
    FireEvents(before, _time);
    // A clip that has ended hands over to the calm idle.
    if (!_clip.loop && _time >= _clip.length) Enter(ModelAnimatorStates::Idle, 1.0f);
    Pose();
}

void ModelPartAnimator::FireEvents(float from, float to) {
    if (_clip.events.empty() || !gameObject().getComponent<ModelPoint>()) return;
    auto* receiver = gameObject().getComponent<ModelAnimator>();
    if (!receiver) return;
    // Open at the start and closed at the end: with updates at 0.48, 0.50 and 0.52, an event at
    // 0.50 fires once.
    for (const ModelClipEvent& event : _clip.events)
        if (event.time > from && event.time <= to) receiver->OnAnimationEvent(event.name);
}

void ModelPartAnimator::Pose() {
    const BoneTurns now = ModelMotionSample(_clip, _time);
    const BoneTurns before = _blend < 1.0f ? ModelMotionSample(_fromClip, _fromTime) : BoneTurns{};
    // Smoothstep: 0.05 s into the blend _blend is 0.2 and eased is 0.04 * 2.6 = 0.104, so the old
    // clip still dominates.
    const float eased = _blend * _blend * (3.0f - 2.0f * _blend);
    for (Bone& bone : _bones) {
        Transform* t = bone.transform.get();
        if (!t) continue;
        const Vector3 degrees =
            bone.turned ? glm::mix(before[*bone.turned], now[*bone.turned], eased) : Vector3(0.0f);
        // Built from rest every time, so turns do not add up over updates.
        t->setLocalRotation(bone.rest * eulerToRotation(degrees));
    }
}

void ModelPartAnimator::onAttach() {
    // A copied part finds its own bones once its tree is complete.
    if (!_controller.empty() && _bones.empty()) CollectBones();
}

void ModelPartAnimator::remapReferences(const ObjectRemap& remap) {
    for (Bone& bone : _bones) remap.remap(bone.transform);
}

}  // namespace atelier
