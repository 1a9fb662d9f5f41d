#pragma once
#include <memory>

#include "level/PlayProcessState.h"
#include "platform/core/disposable.h"
#include "platform/core/reactive_property.h"
#include "platform/render/camera.h"
#include "platform/resources/resource_loader.h"
#include "platform/scene/object_ref.h"
#include "steps/HeldTool.h"
#include "steps/paint/PaintFacade.h"
#include "steps/paint/PlayProcessState_PaintSettings.h"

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

// The spray-painting step: the player picks a colour, grabs the can and drags it over the garment; the
// paint lands a little below the finger, only while the can is held and only on the garment. The model
// turns while the can is held away from the screen's centre, or when the player drags the model. Every
// release of the can offers "next"; the progress figure follows the painted share.
class PlayProcessState_Paint : public PlayProcessState {
  public:
    using Settings = PlayProcessState_PaintSettings;
    static constexpr const char* kTitle = "衣服染色";
    static constexpr const char* kSprayClip = "喷_AudBb";
    static constexpr float kTouchOffset = -0.234f;  // of the screen height: the paint lands below the finger
    static constexpr float kSprayRadius = 0.09f;    // world units on the garment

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
    PlayProcessState_Paint(const Services& services, const Settings& settings, LevelFacade& levelFacade,
                           ModelFacade& modelFacade, Module_DataInGame& dataInGame, PlayerInputState& input,
                           Module_Effect& effect, PaintFacade& facade, Ref<Camera> mainCamera);

    void Start() override;
    void Update() override;
    void Dispose() override;

  private:
    void OnPress();
    void OnRelease();
    void OnChooseColour(int index);
    void Shake();
    bool CanHeld() const;

    Services _services;
    const Settings& _settings;
    LevelFacade& _levelFacade;
    ModelFacade& _modelFacade;
    Module_DataInGame& _dataInGame;
    PlayerInputState& _input;
    Module_Effect& _effect;
    PaintFacade& _facade;
    Ref<Camera> _camera;

    Ref<Transform> _clickObj;
    glm::vec3 _resolutionCenterPos{0.0f};
    glm::vec3 _oldMousePos{0.0f};
    ReactiveProperty<bool> _activeParticleShow{false};
    ReactiveProperty<bool> _activeParticleLogic{false};
    Ref<ModelView> m_modelView;
    ToolSoundLoop _sound;
    ResourceLoader _loader;
    CompositeDisposable _disposable;
    bool _disposed = false;
};

}  // namespace atelier
