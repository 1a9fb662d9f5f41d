#pragma once
#include <string_view>

#include "platform/camera/camera_brain.h"
#include "platform/core/disposable.h"
#include "platform/core/event_bus.h"
#include "platform/engine/lifecycle.h"
#include "platform/input/pointer_device.h"
#include "platform/scene/object_ref.h"
#include "shared/records/CameraType.h"

namespace atelier {

class UIInputRouter;

// Switches the stage between its preset virtual cameras (children of the camera root, in CameraType order)
// on Event_CameraChange, and feeds finger drags to the camera system as its look input (not those of a press
// the UI took).
class Module_VirtualCamera : public IInitializable, public ITickable, public IDisposable {
  public:
    Module_VirtualCamera(EventBus& bus, IPointerDevice& pointer, Transform& cameraRoot, CameraBrain& brain,
                         const UIInputRouter* ui = nullptr);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    // The preset of that type (the root's child at its index); none for Null or a missing child.
    GameObject* GetCamera(CameraType type) const;

    // The look input by axis name: the finger's movement since the last frame over 1000, else 0.
    float ReadInputAxis(std::string_view axis) const;

  private:
    void OnCameraChange(CameraType type, float time);

    EventBus& _bus;
    IPointerDevice& _pointer;
    const UIInputRouter* _ui;
    Ref<Transform> _cameraRoot;
    Ref<CameraBrain> _brain;
    Disposable _subscription;
    bool _touching = false;
    glm::vec2 _lastTouch{0.0f, 0.0f};
    glm::vec2 _touchDelta{0.0f, 0.0f};
};

}  // namespace atelier
