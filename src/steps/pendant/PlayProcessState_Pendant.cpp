/*
 * Moves the pendant under the held pointer each frame. A ray through the pointer decides between
 * resting on a surface of the pendant layer and floating in front of the camera.
 */
#include "steps/pendant/PlayProcessState_Pendant.h"

#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"

namespace atelier {

void PlayProcessState_Pendant::Update() {
    if (!_input.HandleStay.value()) return;
    Transform* pendant = Pendant.get();
    Camera* camera = _mainCamera.get();
    if (!pendant || !camera) return;

    const Vector3 finger = _input.MousePosition.value();
    const Ray ray = camera->screenPointToRay(Vector2(finger.x, finger.y));
    if (const auto hit = _physics.raycast(ray, kRayLength, kPendantMask)) {
        // Lying on the surface, facing into it.
        pendant->setPosition(hit->point);
        // The normal points out of the surface, so the point minus the normal lies behind it.
        pendant->lookAt(hit->point - hit->normal);
    } else {
        pendant->setPosition(
            camera->screenToWorldPoint(Vector3(finger.x, finger.y, _settings.CameraDistance)));
        // Clears the tilt left from the last surface.
        pendant->setLocalRotation(glm::identity<Quaternion>());
    }
}

}  // namespace atelier
