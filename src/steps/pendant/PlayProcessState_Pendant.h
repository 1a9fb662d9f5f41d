#pragma once
#include <memory>

#include "level/LevelFacade.h"
#include "level/PlayProcessState.h"
#include "level/PlayerInputState.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/camera.h"
#include "platform/scene/object_ref.h"

namespace atelier {

class Camera;
class PhysicsWorld;
class Transform;

// A pendant dragged with the finger: while the pointer is held, the pendant follows it over the
// surfaces of the pendant layer (13), or floats CameraDistance in front of the camera over nothing.
class PlayProcessState_Pendant : public PlayProcessState {
  public:
    struct Settings {
        float CameraDistance = 5.0f;
    };

    // The pendant's ray is cast against this layer only.
    static constexpr int kPendantLayer = 13;
    static constexpr LayerMask kPendantMask = layerBit(kPendantLayer);  // 8192
    static constexpr float kRayLength = 100.0f;

    PlayProcessState_Pendant(EventBus& bus, LevelFacade& levelFacade, PlayerInputState& input,
                             const Settings& settings, PhysicsWorld& physics, Ref<Camera> mainCamera)
        : PlayProcessState(bus),
          _levelFacade(levelFacade),
          _input(input),
          _settings(settings),
          _physics(physics),
          _mainCamera(std::move(mainCamera)) {}

    void Start() override { _levelFacade.NowPlayProcessState = PlayProcessStates::Pendant; }
    void Update() override;
    void Dispose() override {}

    // The transform being dragged; nothing in the game sets it yet.
    Ref<Transform> Pendant;

  private:
    LevelFacade& _levelFacade;
    PlayerInputState& _input;
    const Settings& _settings;
    PhysicsWorld& _physics;
    Ref<Camera> _mainCamera;
};

}  // namespace atelier
