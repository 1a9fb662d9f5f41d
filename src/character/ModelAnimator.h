#pragma once
#include <optional>
#include <string_view>

#include "character/ModelPartAnimator.h"
#include "platform/audio/audio_service.h"
#include "platform/core/disposable.h"
#include "platform/core/event_bus.h"
#include "platform/random/random_source.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "shared/records/ModelAnimatorStates.h"

namespace atelier {

// On every animated part of a character: plays the state asked for by Event_ModelAnimatorChange on the
// part's animator (every part of every character listens, so body and garment move together) and voices
// the character from the clips' events.
class ModelAnimator : public ComponentOf<ModelAnimator> {
  public:
    ModelAnimator() = default;
    ModelAnimator(EventBus& bus, AudioService& audio);
    // A copy listens once it is attached; it starts with no pending trigger.
    ModelAnimator(const ModelAnimator& other);

    void onAttach() override;
    void onDestroy() override;

    // Variants the stage flow picks from: a whole number 1 to 3 as a float, or the unhappy -1.
    static float GetHappyValue(RandomSource& random);
    static float GetIdleValue(RandomSource& random);
    static float GetUnhappyValue() { return -1.0f; }

    // Animation events, called by the clips by name.
    void M_angry();
    void M_happy_1();
    void M_happy_2();
    void M_happy_3();
    void OnAnimationEvent(std::string_view name);

    std::optional<int> lastTrigger() const { return _lastTrigger; }
    ModelPartAnimator* animator() const { return _animator.get(); }

  private:
    void OnChange(ModelAnimatorStates state, float value);
    void SetTrigger(int hash);
    void Voice(std::string_view clip);

    EventBus* _bus = nullptr;
    AudioService* _audio = nullptr;
    Ref<ModelPartAnimator> _animator;
    int _pose = ModelPartAnimator::StringToHash("Pose");
    int _walk = ModelPartAnimator::StringToHash("Walk");
    int _happy = ModelPartAnimator::StringToHash("Happy");
    int _idle = ModelPartAnimator::StringToHash("Idle");
    int _happyFloat = ModelPartAnimator::StringToHash("HappyFloat");
    int _idleFloat = ModelPartAnimator::StringToHash("IdleFloat");
    int _poseFloat = ModelPartAnimator::StringToHash("PoseFloat");
    std::optional<int> _lastTrigger;
    Disposable _subscription;
};

}  // namespace atelier
