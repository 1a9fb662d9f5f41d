/*
 * Turns state messages from the event bus into parameters and triggers on the part's animator, and
 * clip events into voice sounds. onAttach finds the animator and subscribes; each message then
 * runs through OnChange and SetTrigger. In the other direction, OnAnimationEvent leads by name to
 * a method that plays a sound through Voice.
 */
#include "character/ModelAnimator.h"

#include "platform/scene/game_object.h"
#include "shared/events/ResourceEvents.h"

namespace atelier {

ModelAnimator::ModelAnimator(EventBus& bus, AudioService& audio) : _bus(&bus), _audio(&audio) {}

// The animator reference and the subscription are not copied: they belong to the original's
// object, and the handler captures the original's `this`.
ModelAnimator::ModelAnimator(const ModelAnimator& other)
    : ComponentOf<ModelAnimator>(other), _bus(other._bus), _audio(other._audio) {}

void ModelAnimator::onAttach() {
    _animator = Ref<ModelPartAnimator>(gameObject().getComponent<ModelPartAnimator>());
    if (!_bus) return;
    _subscription =
        _bus->subscribe<Event_ModelAnimatorChange>([this](const Event_ModelAnimatorChange& message) {
            OnChange(message.ModelAnimatorStates, message.FloatValue);
        });
}

void ModelAnimator::onDestroy() {
    _subscription.dispose();
}

float ModelAnimator::GetHappyValue(RandomSource& random) {
    return static_cast<float>(random.range(1, 4));
}

float ModelAnimator::GetIdleValue(RandomSource& random) {
    return static_cast<float>(random.range(1, 4));
}

void ModelAnimator::OnChange(ModelAnimatorStates state, float value) {
    ModelPartAnimator* animator = _animator.get();
    if (!animator) return;
    switch (state) {
        case ModelAnimatorStates::Idle:
            // Drops a waiting pose directly, whatever _lastTrigger holds.
            animator->ResetTrigger(_pose);
            // The variant is set before the trigger, so it is in place when the trigger is taken.
            animator->SetFloat(_idleFloat, value);
            SetTrigger(_idle);
            break;
        case ModelAnimatorStates::Pose:
            animator->SetFloat(_poseFloat, value);
            SetTrigger(_pose);
            break;
        case ModelAnimatorStates::Walk:
            SetTrigger(_walk);
            break;
        case ModelAnimatorStates::Happy:
            animator->SetFloat(_happyFloat, value);
            SetTrigger(_happy);
            break;
    }
}

// At most one trigger waits: a new request replaces the one not yet taken.
void ModelAnimator::SetTrigger(int hash) {
    ModelPartAnimator* animator = _animator.get();
    if (!animator) return;
    if (_lastTrigger) animator->ResetTrigger(*_lastTrigger);
    animator->SetTrigger(hash);
    _lastTrigger = hash;
}

void ModelAnimator::Voice(std::string_view clip) {
    if (_audio) _audio->play(clip);
}

void ModelAnimator::M_angry() {
    Voice("女_生气_ 跳过VIP时_AudNor");
}
void ModelAnimator::M_happy_1() {
    Voice("女_高兴 _转圈_AudNor");
}
void ModelAnimator::M_happy_2() {
    Voice("女_高兴_鼓掌_AudNor");
}
void ModelAnimator::M_happy_3() {
    Voice("女_高兴_点赞_AudNor");
}

void ModelAnimator::OnAnimationEvent(std::string_view name) {
    // The names must match the events ModelMotionClip writes: a Happy clip of variant 2 sends
    // "M_happy_2" at 0.15 seconds. Other names do nothing.
    if (name == "M_angry") M_angry();
    if (name == "M_happy_1") M_happy_1();
    if (name == "M_happy_2") M_happy_2();
    if (name == "M_happy_3") M_happy_3();
}

}  // namespace atelier
