/*
 * Turns feedback requests into scene objects, sounds and haptics. Create dispatches by kind: the
 * words run as a routine that may wait first, while the burst and the scissor effect are made at
 * once and handed back as transforms. The unlock sparkle arrives over the event bus instead, so it
 * works only between Initialize and Dispose. Words, burst and sparkle all need the effect panel;
 * the scissor effect goes under the effects root and does not.
 */
#include "feedback/Module_Effect.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/audio/audio_service.h"
#include "platform/audio/audio_source.h"
#include "platform/core/event_bus.h"
#include "platform/random/random_source.h"
#include "platform/routine/routine_runner.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/time/timer_scheduler.h"
#include "platform/ui/panel_manager.h"
#include "platform/ui/rect_transform.h"
#include "save/Module_DataSave.h"
#include "screens/UIEffectPanel.h"
#include "shared/events/FeedbackEvents.h"

namespace atelier {
namespace {

constexpr const char* kStepClearClip = "步骤完成_AudNor";
constexpr const char* kSuccessClip = "关卡完成_AudNor";
// Counted from the moment the words are made, after the delay. It keeps the routine alive and so
// IsWordsPlaying true: a delay of 0.5 gives about 2.5 seconds in all.
constexpr double kWordsHoldSeconds = 2.0;
constexpr double kUnlockSeconds = 2.0;

// Resets position and rotation only; the scale stays as the prefab has it.
void placeAtZero(Transform& transform) {
    transform.setLocalPosition({0, 0, 0});
    transform.setLocalRotation(Quaternion(1, 0, 0, 0));
}

}  // namespace

Module_Effect::Module_Effect(const Services& services, Module_DataSave& dataSave, Ref<Transform> effects)
    : _services(services),
      _dataSave(dataSave),
      _effects(std::move(effects)),
      _effectLoader(services.resources),
      _audioLoader(services.resources),
      _running(services.routines),
      _timers(services.timers) {}

Module_Effect::~Module_Effect() = default;

void Module_Effect::Initialize() {
    _services.bus.subscribe<Event_Effect_Unlock>([this](const Event_Effect_Unlock& m) {
        OnEffectUnlock(m);
    }) | addTo(_subscriptions);
}

void Module_Effect::Dispose() {
    // Subscriptions go first, so no unlock event can load an effect or start a timer while the
    // rest is being torn down.
    _subscriptions.clear();
    _running.clear();
    _timers.clear();
    _effectLoader.release();
    _audioLoader.release();
}

Transform* Module_Effect::Create(EffectType effectType, float invokeTime) {
    switch (effectType) {
        case EffectType::Words:
            Run(WordsIE(invokeTime));
            // None is no sign of failure here: the words are made inside the routine, and their
            // transform is not handed out.
            return nullptr;
        case EffectType::Success:
            return CreateSuccess();
        case EffectType::Scissor:
            return CreateScissor();
    }
    return nullptr;
}

Routine Module_Effect::WordsIE(float delay) {
    if (delay > 0.0f) co_await seconds(delay);
    if (UIEffectPanel* panel = EffectPanel()) {
        if (GameObject* effect = panel->CreateStepClearEffect()) {
            if (_dataSave.SoundOn.value()) {
                // The sound belongs to the words: it ends with them.
                m_stepClearAudio = kStepClearClip;
                // Added only while sound is on, so switching it on halfway through leaves these
                // words silent.
                auto& source = effect->addComponent<AudioSource>();
                source.clip = m_stepClearAudio;
                source.play(_services.audio);
            }
        }
    }
    // Stands outside the panel check: the haptic is requested even when no words could be shown.
    Event_PlayVibration vibration;
    vibration.m_HapticTypes = HapticTypes::Success;
    _services.bus.publish(vibration);
    co_await seconds(kWordsHoldSeconds);
}

Transform* Module_Effect::CreateSuccess() {
    UIEffectPanel* panel = EffectPanel();
    GameObject* burst = panel ? panel->CreateSuccessEffect() : nullptr;
    // The audio system stays silent by itself while the sound switch is off.
    _services.audio.play(kSuccessClip);
    return burst ? &burst->transform() : nullptr;
}

Transform* Module_Effect::CreateScissor() {
    GameObject* effect = _effectLoader.instantiate("Effect_Scissor", _services.scene, _effects.get());
    if (!effect) return nullptr;
    placeAtZero(effect->transform());
    return &effect->transform();
}

void Module_Effect::OnEffectUnlock(const Event_Effect_Unlock& message) {
    UIEffectPanel* panel = EffectPanel();
    // The root is checked here because SparkleParent falls back to it without checking again.
    if (!panel || !panel->root()) return;
    GameObject* effect = _effectLoader.instantiate("Effect_Unlock", _services.scene, &SparkleParent(*panel));
    if (!effect) return;
    // A world position, set after parenting, so the sparkle lands on m_Pos wherever its parent
    // lies.
    effect->transform().setPosition(message.m_Pos);
    effect->transform().setLocalScale({400.0f, 400.0f, 400.0f});
    // Removed after its time whatever its animation does, unless the panel took it with it first.
    _timers.after(kUnlockSeconds, [sparkle = ObjectRef(effect)] {
        // Looked up through the reference when the timer fires, because a plain pointer could be
        // dangling after two seconds.
        if (GameObject* object = sparkle.get()) object->scene().destroy(*object);
    });
}

Transform& Module_Effect::SparkleParent(UIEffectPanel& effectPanel) const {
    // The sparkle shows over the screen that asked for it (the store's cell, the lottery's box): the
    // front-most open screen under the overlays (ads, loading, the coin counter), drawn after its content.
    const std::vector<UIPanel*> panels = _services.panels.panelsBackToFront();
    // Walks the list backwards. With A, B, C from back to front and C at Forward, C is passed over
    // and B is taken if it has a root.
    for (auto it = panels.rbegin(); it != panels.rend(); ++it)
        if ((*it)->level() < UILevel::Forward && (*it)->root()) return (*it)->root()->transform();
    return effectPanel.root()->transform();
}

// Looks the panel up on each call and keeps no pointer, so callers must handle none.
UIEffectPanel* Module_Effect::EffectPanel() const {
    auto* panel = _services.panels.get<UIEffectPanel>(UIEffectPanel::kName);
    if (!panel) spdlog::warn("Module_Effect: {} is not open; the effect is skipped", UIEffectPanel::kName);
    return panel;
}

bool Module_Effect::IsWordsPlaying() const {
    // The words are the only routines the service starts.
    return _running.anyRunning();
}

void Module_Effect::Run(Routine routine) {
    _running.start(std::move(routine));
}

}  // namespace atelier
