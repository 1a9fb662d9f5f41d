/*
 * Holds the parts that steps with a hand-held tool share: two routines spread over many frames, a
 * switchable loop of sound and vibration, and two transform helpers. The routines wait between
 * small changes, so whoever starts them must keep the references they were given alive while they
 * run.
 */
#include "steps/HeldTool.h"

#include "platform/audio/audio_service.h"
#include "platform/core/event_bus.h"
#include "platform/math/vector_math.h"
#include "platform/scene/transform.h"
#include "platform/time/timer_scheduler.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"
#include "shared/Module_DataInGame.h"
#include "shared/events/FeedbackEvents.h"

namespace atelier {

Routine ShakeToolIE(TweenManager& tweens, Ref<Transform> model) {
    struct Swing {
        float z;
        double time;
    };
    // The angles are targets, not increments, so the last swing brings the roll back to 0, 0.475 s
    // after the start.
    for (const Swing swing :
         {Swing{20, 0.075}, Swing{-20, 0.15}, Swing{10, 0.1}, Swing{-5, 0.075}, Swing{0, 0.075}}) {
        // Tested before each swing, because the model can disappear during a wait.
        if (!model) co_return;
        tweens.start(rotateLocal(*model, Vector3(0.0f, 0.0f, swing.z), swing.time));
        co_await seconds(swing.time);
    }
}

Routine PaintedProgressIE(Module_DataInGame& data, std::function<float()> ratio,
                          std::function<void()> closeTutorial) {
    data.Process = 0;
    co_await seconds(1.0);
    while (true) {
        // With a ratio of 0.25 this is 75: the figure climbs in twos to 74, then once more to 76,
        // and rests there.
        const float painted = (1.0f - ratio()) * 100.0f;
        if (painted > static_cast<float>(data.Process.value())) {
            // Runs on each climbing pass, so it must tolerate repeated calls.
            closeTutorial();
            for (int i = 0; i < 2; ++i)
                if (data.Process.value() < 100) data.Process = data.Process.value() + 1;
            if (data.Process.value() > 98) {
                data.Process = 100;
                co_return;
            }
        }
        co_await seconds(0.05);
    }
}

void ToolSoundLoop::Start(const char* clip, double vibrationInterval) {
    // A second Start changes neither clip nor interval; call Stop first to switch.
    if (_running) return;
    _running = true;
    _sound = _audio.play(clip, true);
    _pulses = _timers.every(vibrationInterval,
                            [this] { _bus.publish(Event_PlayVibration{HapticTypes::LightImpact}); });
    _bus.publish(Event_PlayVibration{HapticTypes::LightImpact});
}

void ToolSoundLoop::Stop() {
    if (!_running) return;
    _running = false;
    _sound.destroySource();
    _pulses.dispose();
}

bool IsWithin(const Transform& part, const Transform& whole) {
    // The walk begins at the part itself, so a transform counts as within itself.
    for (const Transform* t = &part; t; t = t->parent())
        if (t == &whole) return true;
    return false;
}

void TurnAboutUp(Transform& transform, float degrees) {
    // Multiplying on the left turns about the world's axis; on the right it would use the object's
    // own, possibly tilted, axis.
    transform.setRotation(glm::angleAxis(glm::radians(degrees), Vector3(0.0f, 1.0f, 0.0f)) *
                          transform.rotation());
}

}  // namespace atelier
