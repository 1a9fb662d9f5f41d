#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/audio_service.h"
#include "platform/audio/recording_audio_device.h"
#include "platform/core/event_bus.h"
#include "platform/engine/service_lifecycle.h"
#include "platform/haptics/haptic_service.h"
#include "platform/input/pointer_device.h"
#include "platform/math/color.h"
#include "platform/physics/physics_world.h"
#include "platform/random/random_source.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/routine/routine_runner.h"
#include "platform/scene/scene.h"
#include "platform/scene_loading/scene_loader.h"
#include "platform/time/frame_clock.h"
#include "platform/time/timer_scheduler.h"
#include "platform/trace/trace_sink.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/panel_manager.h"

namespace atelier {

// The engine's facilities and the order of a frame:
//   input refresh, UI touch routing, scene loading, timers, routines, tickables, every-frame signals (the current step's
//   update), component updates, tweens, physics (fixed steps and their callbacks), camera brains, UI layout,
//   end-of-frame destruction, render (the scene's cameras, then the overlay), end-of-frame routines.
class Engine {
  public:
    explicit Engine(std::uint64_t seed = 1);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    FrameClock& clock() { return clock_; }
    TimerScheduler& timers() { return timers_; }
    RoutineRunner& routines() { return routines_; }
    TweenManager& tweens() { return tweens_; }
    EventBus& bus() { return bus_; }
    Scene& scene() { return *scene_; }
    // The physics of the scene: its colliders, bodies and joints, ray casts.
    PhysicsWorld& physics() { return *physics_; }
    SceneLoader& scenes() { return scenes_; }
    RandomSource& random() { return random_; }
    PanelManager& panels() { return *panels_; }
    TraceSink& trace() { return trace_; }
    // Sends the trace (every bus message, panel changes and the game's own lines) to `output`.
    void setTraceOutput(TraceSink::Output output);

    // The pointer the game reads. It stays the same object when the device behind it changes, so services
    // may keep it; until a device is set it is never pressed.
    IPointerDevice& pointer() { return pointerSwitch_; }
    void setPointer(IPointerDevice* device);

    // The audio system. Until a device is set, sounds go to a recorder (`recordedAudio()`), as headless.
    AudioService& audio() { return audio_; }
    void setAudioDevice(IAudioDevice* device) { audio_.setDevice(device ? device : &audioRecorder_); }
    RecordingAudioDevice& recordedAudio() { return audioRecorder_; }
    // Haptic requests. Until a device is set they go to a recorder (`recordedHaptics()`).
    HapticService& haptics() { return haptics_; }
    void setHapticDevice(IHapticDevice* device) { haptics_.setDevice(device ? device : &hapticRecorder_); }
    RecordingHapticDevice& recordedHaptics() { return hapticRecorder_; }
    // Shows a brief dot in a corner of the overlay for every haptic request (the window's stand-in).
    void setShowHapticPulse(bool show) { showHapticPulse_ = show; }

    // Ticks these services every frame, in the order they were added (first scene, then main scene).
    void addLifecycle(ServiceLifecycle& lifecycle) { lifecycles_.push_back(&lifecycle); }

    // Where frames are drawn; without a display nothing is drawn. The display's view size becomes the
    // Screen size that cameras and pointer positions use.
    void setDisplay(IDisplay* display);
    IDisplay* display() const { return display_; }
    // Drawing on demand (one camera into a render texture, reading it back), through the display.
    Graphics& graphics() { return graphics_; }
    // Draw every frame (the window) or only when asked (headless, for screenshots).
    void setRenderEveryFrame(bool every) { renderEveryFrame_ = every; }
    void requestRender() { renderRequested_ = true; }
    // Called after a frame was drawn, before it is shown.
    void setFrameDrawnHook(std::function<void(IDisplay&)> hook) { frameDrawn_ = std::move(hook); }
    void setBackground(Color color) { background_ = color; }

    // Runs one frame lasting `unscaledDelta` seconds.
    void runFrame(double unscaledDelta);
    // Releases every scene's services (in reverse order) and their objects.
    void shutdown();

  private:
    class IdlePointer : public IPointerDevice {
      public:
        void refresh() override {}
        const PointerFrame& current() const override { return frame_; }

      private:
        PointerFrame frame_;
    };

    FrameClock clock_;
    TimerScheduler timers_{clock_};
    RoutineRunner routines_{clock_};
    TweenManager tweens_{clock_};
    EventBus bus_;
    TraceSink trace_;
    // Before the scene: sounds held by scene objects stop while the audio system is still there.
    RecordingAudioDevice audioRecorder_;
    AudioService audio_{trace_};
    RecordingHapticDevice hapticRecorder_;
    HapticService haptics_{clock_, trace_};
    bool showHapticPulse_ = false;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<PhysicsWorld> physics_;
    SceneLoader scenes_;
    RandomSource random_;
    std::unique_ptr<PanelManager> panels_;
    class PointerSwitch : public IPointerDevice {
      public:
        void refresh() override { target->refresh(); }
        const PointerFrame& current() const override { return target->current(); }
        IPointerDevice* target = nullptr;
    };
    IdlePointer idlePointer_;
    PointerSwitch pointerSwitch_;
    std::vector<ServiceLifecycle*> lifecycles_;
    IDisplay* display_ = nullptr;
    Graphics graphics_;
    bool renderEveryFrame_ = false;
    bool renderRequested_ = false;
    std::function<void(IDisplay&)> frameDrawn_;
    Color background_ = Color::black();
    DrawList overlay_;
    bool shutDown_ = false;
};

}  // namespace atelier
