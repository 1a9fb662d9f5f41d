#pragma once
#include <functional>

#include "platform/audio/sound_handle.h"
#include "platform/core/disposable.h"
#include "platform/routine/routine.h"
#include "platform/scene/object_ref.h"

namespace atelier {

class AudioService;
class EventBus;
class Module_DataInGame;
class TimerScheduler;
class Transform;
class TweenManager;

// What the steps with a hand-held tool share (the spray can, the roller, later the eraser and the iron).

// The tool's little wiggle that invites the player to pick it up.
Routine ShakeToolIE(TweenManager& tweens, Ref<Transform> model);

// The progress figure of a painted garment: from 0, after a second, every 0.05 s it climbs by up to two
// toward (1 - ratio) x 100 and jumps to 100 once past 98. `ratio` is the share still unpainted;
// `closeTutorial` runs when the figure first moves.
Routine PaintedProgressIE(Module_DataInGame& data, std::function<float()> ratio,
                          std::function<void()> closeTutorial);

// The tool's looping sound and the light haptic pulse that goes with it.
class ToolSoundLoop {
  public:
    ToolSoundLoop(AudioService& audio, EventBus& bus, TimerScheduler& timers)
        : _audio(audio), _bus(bus), _timers(timers) {}
    ~ToolSoundLoop() { Stop(); }
    void Start(const char* clip, double vibrationInterval);
    void Stop();
    bool Running() const { return _running; }

  private:
    AudioService& _audio;
    EventBus& _bus;
    TimerScheduler& _timers;
    SoundHandle _sound;
    Disposable _pulses;
    bool _running = false;
};

// Whether `part` is `whole` or lies under it.
bool IsWithin(const Transform& part, const Transform& whole);

// Turns a transform about the world's up axis by `degrees`.
void TurnAboutUp(Transform& transform, float degrees);

}  // namespace atelier
