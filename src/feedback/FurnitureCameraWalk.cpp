/*
 * Turns the shop room's camera in answer to panel and purchase events. Opening the panel starts a
 * per-frame update that pans or follows a drag according to the move type; closing it stops the
 * update and schedules the return to the starting rotation. A purchase runs a routine that sets
 * the type to Stop, so the update leaves the rotation to the tween, and hands back to panning
 * afterwards. Initialize must run before the events arrive, since it subscribes to them and
 * records that rotation.
 */
#include "feedback/FurnitureCameraWalk.h"

#include "level/PlayerInputState.h"
#include "platform/core/event_bus.h"
#include "platform/routine/routine_runner.h"
#include "platform/scene/transform.h"
#include "platform/time/frame_clock.h"
#include "platform/time/timer_scheduler.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"
#include "shared/events/MetaEvents.h"

namespace atelier {
namespace {

constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};

// fmod keeps the sign, so negatives are shifted up first: 350 gives -10, -190 gives 170, and 180
// itself gives -180.
float SignedDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d >= 180.0f ? d - 360.0f : d;
}

}  // namespace

FurnitureCameraWalk::FurnitureCameraWalk(const Services& services, const PlayerInputState& input,
                                         Ref<Transform> camera)
    : _services(services),
      _input(input),
      m_camera(std::move(camera)),
      _running(services.routines),
      _timers(services.timers) {}

void FurnitureCameraWalk::Initialize() {
    if (Transform* camera = m_camera.get()) m_startQuaternion = camera->rotation();
    EventBus& bus = _services.bus;
    bus.subscribe<Event_UI_OpenFurniturePanel>([this](const Event_UI_OpenFurniturePanel&) { Open(); }) |
        addTo(_subscriptions);
    bus.subscribe<Event_UI_ClsoeFurniturePanel>([this](const Event_UI_ClsoeFurniturePanel&) { Close(); }) |
        addTo(_subscriptions);
    bus.subscribe<Event_UpgradeFurnitureLevel>([this](const Event_UpgradeFurnitureLevel& message) {
        // A second purchase drops the first routine, whose ending would otherwise resume panning
        // in the middle of the new hold.
        _running.clear();
        _running.start(LookAtLocationIE(message.m_Location));
    }) | addTo(_subscriptions);
}

void FurnitureCameraWalk::Dispose() {
    // The callbacks, timers and routines use this object, so they are all dropped here.
    _subscriptions.clear();
    m_disposable.clear();
    _running.clear();
    _timers.clear();
}

float FurnitureCameraWalk::M_Yaw() const {
    const Transform* camera = m_camera.get();
    return camera ? SignedDegrees(rotationToEuler(camera->rotation()).y) : 0.0f;
}

void FurnitureCameraWalk::Open() {
    // The room left and opened again quickly: the return to the start must not come afterwards.
    _timers.clear();
    // Clearing first keeps a repeated open from running two updates per frame, which would double
    // the pan speed.
    m_disposable.clear();
    _services.timers.everyFrame([this] { Update(); }) | addTo(m_disposable);
}

void FurnitureCameraWalk::Close() {
    m_disposable.clear();
    // A turn after a purchase runs to its end, so that the room reopens panning rather than stopped.
    _timers.after(kReturnDelay, [this] {
        if (Transform* camera = m_camera.get()) {
            // A turn still in progress would overwrite the restored rotation on its next step.
            _services.tweens.killTarget(camera);
            camera->setRotation(m_startQuaternion);
        }
    });
}

void FurnitureCameraWalk::Update() {
    if (!m_camera) return;
    if (m_moveType == MoveType::AutoWalk) {
        Turn(m_autoWalkVelocity * _services.clock.delta());
        ApplyLimit();
        // The press is still set when the next block runs in the same frame, so the drag's
        // starting position is recorded at once.
        if (_input.HandleEnter.value()) m_moveType = MoveType::HandMove;
    }
    if (m_moveType == MoveType::HandMove) {
        const Vector3 position = _input.MousePosition.value();
        if (_input.HandleEnter.value()) {
            // The first frame of a press records the position without turning, or the camera would
            // jump by the distance from the previous drag.
            m_oldMousePos = position;
        } else if (_input.HandleStay.value()) {
            // The factor is negative, so the view moves against the finger: 50 pixels to the right
            // turn the camera by -5 degrees.
            Turn((position.x - m_oldMousePos.x) * m_velocity);
            m_oldMousePos = position;
            ApplyLimit();
        }
        if (_input.HandleOut.value()) m_moveType = MoveType::AutoWalk;
    }
}

void FurnitureCameraWalk::Turn(float degrees) {
    Transform& camera = *m_camera;
    // Multiplying on the left turns about the world's up axis, so the camera's pitch is kept.
    camera.setRotation(angleAxisDegrees(degrees, kUp) * camera.rotation());
}

void FurnitureCameraWalk::ApplyLimit() {
    Transform& camera = *m_camera;
    const Vector3 euler = rotationToEuler(camera.rotation());
    const float yaw = SignedDegrees(euler.y);
    if (yaw > m_limitAngle) {
        // The yaw is put back on the limit and the pan reversed: 50.2 becomes 50 and the velocity
        // -10. Drags pass through here too, so panning after one that hit a limit heads back
        // inward.
        camera.setRotation(eulerToRotation({euler.x, m_limitAngle, 0.0f}));
        m_autoWalkVelocity = -m_autoWalkVelocityBase;
    } else if (yaw < -m_limitAngle) {
        camera.setRotation(eulerToRotation({euler.x, -m_limitAngle, 0.0f}));
        m_autoWalkVelocity = m_autoWalkVelocityBase;
    }
}

Routine FurnitureCameraWalk::LookAtLocationIE(FurnitureLocation location) {
    m_moveType = MoveType::Stop;
    const float yaw = location == FurnitureLocation::Left     ? m_leftRotateY
                      : location == FurnitureLocation::Middle ? m_middleRotateY
                                                              : m_rightRotateY;
    co_await nextFrame();
    if (Transform* camera = m_camera.get()) {
        const Vector3 euler = rotationToEuler(camera->rotation());
        _services.tweens.killTarget(camera);
        // Pitch and roll are passed through unchanged, so just the yaw turns.
        _services.tweens.start(rotateWorld(*camera, {euler.x, yaw, euler.z}, kTurnSeconds));
    }
    // The wait covers the 0.3 s turn and the 2 s hold. It runs even if the camera is gone, so the
    // type does not stay at Stop.
    co_await seconds(kTurnSeconds + kHoldSeconds);
    m_moveType = MoveType::AutoWalk;
}

}  // namespace atelier
