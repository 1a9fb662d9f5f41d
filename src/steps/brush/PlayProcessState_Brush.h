#pragma once
#include <memory>

#include "level/PlayProcessState.h"
#include "platform/core/disposable.h"
#include "platform/core/reactive_property.h"
#include "platform/render/camera.h"
#include "platform/resources/resource_loader.h"
#include "platform/scene/object_ref.h"
#include "steps/HeldTool.h"
#include "steps/brush/BrushFacade.h"
#include "steps/brush/PlayProcessState_BrushSettings.h"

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

// The printing step: the player picks a pattern, grabs the roller and rolls it over the garment, which takes
// the pattern wherever it rolls (on a printable copy of the garment's first piece). The rolling sound and
// haptics run only while the roller is held over the garment. The model turns while the roller is held away
// from the screen's centre, or when the player drags it. Every release offers "next".
class PlayProcessState_Brush : public PlayProcessState {
  public:
    using Settings = PlayProcessState_BrushSettings;
    static constexpr const char* kTitle = "印刷礼服";
    static constexpr const char* kRollClip = "刷2_AudBb";
    static constexpr float kTouchOffset = 0.05f;    // of the screen height
    static constexpr float kRollerRadius = 0.1f;    // world units on the garment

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
    PlayProcessState_Brush(const Services& services, const Settings& settings, LevelFacade& levelFacade,
                           ModelFacade& modelFacade, Module_DataInGame& dataInGame, PlayerInputState& input,
                           Module_Effect& effect, BrushFacade& facade, Ref<Camera> mainCamera);

    void Start() override;
    void Update() override;
    void Dispose() override;

  private:
    void OnPress();
    void OnRelease();
    void OnChoosePattern(int index);
    void Shake();
    bool BrushHeld() const;

    Services _services;
    const Settings& _settings;
    LevelFacade& _levelFacade;
    ModelFacade& _modelFacade;
    Module_DataInGame& _dataInGame;
    PlayerInputState& _input;
    Module_Effect& _effect;
    BrushFacade& _facade;
    Ref<Camera> _camera;

    Ref<Transform> _clickObj;
    glm::vec3 _resolutionCenterPos{0.0f};
    glm::vec3 _oldMousePos{0.0f};
    ReactiveProperty<bool> _activeBrushFunc{false};
    ReactiveProperty<bool> _showAudio{false};
    Ref<ModelView> m_modelView;
    ToolSoundLoop _sound;
    ResourceLoader _loader;
    CompositeDisposable _disposable;
    bool _disposed = false;
};

}  // namespace atelier
