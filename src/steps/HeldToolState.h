#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "level/PlayProcessState.h"
#include "level/PlayProcessStates.h"
#include "platform/core/disposable.h"
#include "platform/painting/paint_counters.h"
#include "platform/painting/screen_hit_painter.h"
#include "platform/render/camera.h"
#include "platform/resources/resource_loader.h"
#include "platform/scene/object_ref.h"
#include "steps/HeldTool.h"
#include "steps/StepKind.h"

namespace atelier {

class AudioService;
class FrameClock;
class LevelFacade;
class ModelFacade;
class ModelView;
class Module_DataInGame;
class Module_Effect;
class PhysicsWorld;
class PlayerInputState;
class RoutineRunner;
class Scene;
class TimerScheduler;
class TweenManager;
struct Module_LayerIndex;

// A step whose tool the player grabs and works over the garment (painting, printing): it offers a row of
// choices, lets the player grab the tool or turn the model, follows the painted share with the progress
// figure, and reports itself complete on every release of the tool.
class HeldToolState : public PlayProcessState {
  public:
    struct Services {
        EventBus& bus;
        Scene& scene;
        Resources& resources;
        TweenManager& tweens;
        PhysicsWorld& physics;
        TimerScheduler& timers;
        RoutineRunner& routines;
        AudioService& audio;
        const FrameClock& clock;
        const Module_LayerIndex& layers;
    };
    struct Play {
        LevelFacade& level;
        ModelFacade& models;
        Module_DataInGame& data;
        PlayerInputState& input;
        Module_Effect& effect;
        Ref<Camera> camera;
        Ref<Transform> holdView;  // the camera preset shown while the tool is held
    };
    // What the kind works with: its painter, the counters on the garment, the garment's pieces it works on
    // (the hold view frames them), the part the finger grabs, the model of the tool that shakes, and the
    // tool's root (whose parent, the tool holder, slides away).
    struct Tool {
        ScreenHitPainter& painter;
        const std::vector<std::shared_ptr<ChangeCounter>>& counters;
        const std::vector<Ref<Transform>>& cloths;
        Ref<Transform> grabbed;
        Ref<Transform> shaken;
        Ref<Transform> root;
    };

    HeldToolState(const Services& services, const Play& play);

    void Dispose() override;

  protected:
    // The shared part of Start, for a step of `kind` whose tool rests at `rest`.
    void StartHeldTool(PlayProcessStates kind, const char* title, glm::vec3 rest, const Tool& tool);
    virtual void OnChoose(int index) = 0;
    virtual void OnGrab() = 0;
    virtual void OnLetGo() = 0;

    bool ToolHeld() const;
    // While the model is held: turns it by the finger's horizontal movement.
    void DragModel(float degreesPerPixelSecond);
    // Paints for this frame where the finger's ray meets the garment (while the finger is down).
    void PaintUnderFinger();
    glm::vec3 Finger() const;
    ModelView* Model() const { return m_modelView.get(); }
    Transform& Grabbed() const { return *_clickObj; }

    Services _services;
    Play _play;
    glm::vec3 _resolutionCenterPos{0.0f};
    ToolSoundLoop _sound;
    ResourceLoader _loader;
    CompositeDisposable _disposable;

  private:
    void OnPress();
    void OnRelease();
    void FrameHoldView();
    void Shake();

    ScreenHitPainter* _painter = nullptr;
    const std::vector<Ref<Transform>>* _cloths = nullptr;
    Ref<Transform> _grabbed;
    Ref<Transform> _shaken;
    Ref<Transform> _root;
    Ref<Transform> _clickObj;
    glm::vec3 _oldMousePos{0.0f};
    Ref<ModelView> m_modelView;
    bool _disposed = false;
};

// The camera preset the held-tool steps show while the tool is held, among the stage's presets; none
// without it.
Ref<Transform> HoldViewOf(const StepServices& s);

// The factory of a held-tool kind's state, made with the play scene's services, its settings and facade.
template <class State, class Settings, class Facade>
std::unique_ptr<IPlayProcessStateKindFactory> MakeHeldToolFactory(const StepServices& s,
                                                                  const Settings& settings,
                                                                  std::shared_ptr<Facade> facade) {
    facade->Data = &s.dataInGame;
    return MakeStateFactory([s, &settings, facade] {
        return std::make_unique<State>(
            HeldToolState::Services{s.bus, s.scene, s.resources, s.tweens, s.physics, s.timers, s.routines,
                                    s.audio, s.clock, s.layers},
            HeldToolState::Play{s.levelFacade, s.modelFacade, s.dataInGame, s.input, s.effect, s.mainCamera,
                                HoldViewOf(s)},
            settings, *facade);
    });
}

}  // namespace atelier
