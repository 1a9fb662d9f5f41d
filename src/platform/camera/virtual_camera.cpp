/*
 * Holds the state a brain reads from a virtual camera: an activation stamp that settles ties, and
 * yaw and pitch gathered from look input and added to the object's rotation when the pose is asked
 * for.
 */
#include "platform/camera/virtual_camera.h"

#include <algorithm>
#include <atomic>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace atelier {
std::uint64_t VirtualCamera::nextActivationStamp() {
    // The first stamp handed out is 1, which leaves 0 free for a brain that has had no live
    // camera.
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

VirtualCamera::VirtualCamera(const VirtualCamera& other)
    : ComponentOf<VirtualCamera>(other),
      priority(other.priority),
      fieldOfView(other.fieldOfView),
      orthographicSize(other.orthographicSize),
      lookDegreesPerUnit(other.lookDegreesPerUnit),
      lookPitchLimit(other.lookPitchLimit) {}

void VirtualCamera::activate() {
    gameObject().setActive(true);
    stamp_ = nextActivationStamp();
    // Keeps the next brain update from stamping this camera again.
    seenActive_ = true;
}

void VirtualCamera::addLook(float axisX, float axisY) {
    look_.x += axisX * lookDegreesPerUnit.x;
    // With a limit of 80, a pitch of 75 pushed by 10 stops at 80.
    look_.y = std::clamp(look_.y - axisY * lookDegreesPerUnit.y, -lookPitchLimit, lookPitchLimit);
}

CameraPose VirtualCamera::pose() const {
    CameraPose p;
    const Transform& t = transform();
    p.position = t.position();
    // Yaw about the world's up, pitch about the camera's own right: the horizon stays level.
    p.rotation = angleAxisDegrees(look_.x, Vector3(0, 1, 0)) * t.rotation() *
                 angleAxisDegrees(look_.y, Vector3(1, 0, 0));
    p.fieldOfView = fieldOfView;
    p.orthographicSize = orthographicSize;
    return p;
}

}  // namespace atelier
