#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "character/ModelMotion.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/transform.h"
#include "platform/time/frame_clock.h"

namespace atelier {

// The animation controller of one character part (a body or a garment): trigger and float parameters by
// hash, the four states of the "Animator_Model" controller and their clips played on the part's "Bip001 …"
// bones. A set trigger is taken at the part's next update and starts its state (Idle, Pose, Walk or Happy),
// which blends in over a quarter second; clips that end (angry idle, happy) go back to idle. Clip events
// are handed to the part's ModelAnimator on the parts that carry the body, so a character speaks once.
class ModelPartAnimator : public ComponentOf<ModelPartAnimator> {
  public:
    static constexpr const char* kController = "Animator_Model";
    static constexpr float kBlendSeconds = 0.25f;

    static int StringToHash(std::string_view name);

    ModelPartAnimator() = default;
    ModelPartAnimator(const ModelPartAnimator& other);

    // The controller asset by name; empty clears it and the part stands still in its rest pose.
    void SetController(std::string_view name, const FrameClock* clock);
    const std::string& runtimeAnimatorController() const { return _controller; }
    bool applyRootMotion = false;

    void SetTrigger(int hash) { _triggers.insert(hash); }
    void ResetTrigger(int hash) { _triggers.erase(hash); }
    bool IsTriggerSet(int hash) const { return _triggers.count(hash) > 0; }
    std::size_t PendingTriggerCount() const { return _triggers.size(); }
    void SetFloat(int hash, float value) { _floats[hash] = value; }
    float GetFloat(int hash) const;

    ModelAnimatorStates CurrentState() const { return _clip.state; }
    int CurrentVariant() const { return _clip.variant; }
    float StateTime() const { return _time; }

    bool wantsUpdate() const override { return true; }
    void onUpdate() override;
    void onAttach() override;
    void remapReferences(const ObjectRemap& remap) override;

  private:
    struct Bone {
        Ref<Transform> transform;
        Quaternion rest;
        std::optional<ModelBone> turned;  // the clips' bone of that name, if they turn it
    };
    void CollectBones();
    void Enter(ModelAnimatorStates state, float variant);
    void Pose();
    void FireEvents(float from, float to);

    std::string _controller;
    const FrameClock* _clock = nullptr;
    std::set<int> _triggers;
    std::map<int, float> _floats;
    std::vector<Bone> _bones;
    ModelClip _clip = ModelMotionClip(ModelAnimatorStates::Idle, 1.0f);
    float _time = 0.0f;
    ModelClip _fromClip = _clip;
    float _fromTime = 0.0f;
    float _blend = 1.0f;
};

}  // namespace atelier
