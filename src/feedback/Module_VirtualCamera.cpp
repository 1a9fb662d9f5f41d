#include "feedback/Module_VirtualCamera.h"

#include "platform/camera/virtual_camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_input_router.h"
#include "shared/events/ResourceEvents.h"

namespace atelier {

namespace {
// Pixels of finger movement per unit of look input.
constexpr float kPixelsPerAxisUnit = 1000.0f;
}  // namespace

Module_VirtualCamera::Module_VirtualCamera(EventBus& bus, IPointerDevice& pointer, Transform& cameraRoot,
                                           CameraBrain& brain, const UIInputRouter* ui)
    : _bus(bus), _pointer(pointer), _ui(ui), _cameraRoot(cameraRoot), _brain(brain) {}

void Module_VirtualCamera::Initialize() {
    _subscription = _bus.subscribe<Event_CameraChange>(
        [this](const Event_CameraChange& e) { OnCameraChange(e._CameraType, e._Time); });
    if (CameraBrain* brain = _brain.get()) {
        // Keep whatever reader was there: it still hears every request, but the answer is ours.
        auto previous = brain->inputAxis;
        brain->inputAxis = [this, previous](std::string_view axis) {
            if (previous) previous(axis);
            return ReadInputAxis(axis);
        };
    }
}

void Module_VirtualCamera::Tick() {
    // Runs before the brain reads the axes this frame: the movement is this frame's.
    const PointerFrame& frame = _pointer.current();
    const bool touching = (frame.isDown || frame.wentDown) && !(_ui && _ui->pressIsOnUi());
    _touchDelta = (touching && _touching) ? frame.position - _lastTouch : glm::vec2(0.0f, 0.0f);
    _touching = touching;
    _lastTouch = frame.position;
}

void Module_VirtualCamera::Dispose() {
    _subscription.dispose();
}

GameObject* Module_VirtualCamera::GetCamera(CameraType type) const {
    Transform* root = _cameraRoot.get();
    const int index = static_cast<int>(type);
    if (!root || index < 0 || static_cast<std::size_t>(index) >= root->childCount()) return nullptr;
    return &root->child(static_cast<std::size_t>(index)).gameObject();
}

float Module_VirtualCamera::ReadInputAxis(std::string_view axis) const {
    if (!_touching) return 0.0f;
    if (axis == "Mouse X") return _touchDelta.x / kPixelsPerAxisUnit;
    if (axis == "Mouse Y") return _touchDelta.y / kPixelsPerAxisUnit;
    return 0.0f;
}

void Module_VirtualCamera::OnCameraChange(CameraType type, float time) {
    if (type == CameraType::Null) return;
    if (CameraBrain* brain = _brain.get()) brain->defaultBlendTime = time;
    GameObject* camera = GetCamera(type);
    if (!camera) return;
    // Off and on again: the preset becomes the most recently activated one, so it goes live even when it
    // already was (a new blend time then applies to the next change).
    camera->setActive(false);
    camera->setActive(true);
    if (auto* virtualCamera = camera->getComponent<VirtualCamera>()) virtualCamera->activate();
}

}  // namespace atelier
