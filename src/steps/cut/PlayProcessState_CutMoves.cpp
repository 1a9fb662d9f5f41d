// The swings of the cutting step: the view camera and the free scissors travel on arcs round their pivots
// ("TempCameraParent", "ControlObjs", both at the world origin) between the overview and the cut line.
#include <cmath>

#include "platform/camera/virtual_camera.h"
#include "platform/core/event_bus.h"
#include "platform/routine/routine_runner.h"
#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/value_tweens.h"
#include "shared/events/ResourceEvents.h"
#include "steps/cut/PlayProcessState_Cut.h"

namespace atelier {
namespace {

constexpr double kPivotSettle = 0.02;

// The turn about y (degrees, -180..180) that carries the world direction of `from` onto that of `to` in
// the x-z plane.
float turnBetween(Vector3 from, Vector3 to) {
    const float a = std::atan2(from.x, from.z);
    const float b = std::atan2(to.x, to.z);
    float turn = glm::degrees(b - a);
    while (turn > 180.0f) turn -= 360.0f;
    while (turn < -180.0f) turn += 360.0f;
    return turn;
}

// Where the object goes in the unturned pivot: its own direction from the pivot, at the target's radius.
Vector3 localTarget(const Transform& object, Vector3 target) {
    const float radius = std::sqrt(target.x * target.x + target.z * target.z);
    Vector3 flat{object.localPosition().x, 0.0f, object.localPosition().z};
    const float length = glm::length(flat);
    flat = length > 1e-5f ? flat / length : Vector3(0.0f, 0.0f, -1.0f);
    return {flat.x * radius, target.y, flat.z * radius};
}

}  // namespace

Routine PlayProcessState_Cut::ResetPivotIE(Transform& object, Transform& pivot, double wait) {
    object.setParent(_stage.tempParent.get(), true);
    co_await nextFrame();
    pivot.setLocalRotation(glm::identity<Quaternion>());
    co_await seconds(wait);
    object.setParent(&pivot, true);
}

void PlayProcessState_Cut::StartTweens(const Move& move, Vector3 local, float angle, RotateMode mode,
                                       float fov) {
    TweenManager& tweens = _services.tweens;
    const double t = move.seconds;
    tweens.start(moveLocalX(*move.object, local.x, t).setCurve(_settings.OutCurveMove));
    tweens.start(moveLocalZ(*move.object, local.z, t).setCurve(_settings.OutCurveMove));
    tweens.start(moveLocalY(*move.object, local.y, t).setCurve(_settings.OutCurveMove));
    tweens.start(rotateLocal(*move.pivot, Vector3(0.0f, angle, 0.0f), t, mode).setCurve(_settings.OutCurveRotate));
    tweens.start(rotateWorld(*move.object, move.rotation, t + 0.01));
    if (!move.camera) return;
    if (_fovTween) tweens.kill(*_fovTween);
    VirtualCamera* camera = _stage.tempCamera.get();
    if (!camera) return;
    _fovTween = tweens.start(tweenFloat(
        camera, [ref = Ref<VirtualCamera>(camera)] { return ref ? ref->fieldOfView : 0.0f; },
        [ref = Ref<VirtualCamera>(camera)](float v) {
            if (VirtualCamera* c = ref.get()) c->fieldOfView = v;
        },
        fov, t));
}

Routine PlayProcessState_Cut::MoveInIE(Move move) {
    pathMoving = true;
    _services.tweens.killTarget(move.object);
    _services.tweens.killTarget(move.pivot);
    if (!move.camera) move.object->gameObject().setActive(true);
    co_await nextFrame();
    move.object->setParent(_stage.tempParent.get(), true);
    co_await nextFrame();
    move.pivot->setLocalRotation(glm::identity<Quaternion>());
    co_await nextFrame();
    move.object->setParent(move.pivot, true);
    co_await nextFrame();

    const float angle = turnBetween(move.object->position(), move.position);
    StartTweens(move, localTarget(*move.object, move.position), angle, RotateMode::Fast, _tempCameraFov);
    co_await seconds(move.seconds);
    co_await ResetPivotIE(*move.object, *move.pivot, kPivotSettle);
    pathMoving = false;
}

Routine PlayProcessState_Cut::MoveOutIE(Move move) {
    pathMoving = true;
    _services.tweens.killTarget(move.object);
    _services.tweens.killTarget(move.pivot);
    if (!move.camera) move.object->gameObject().setActive(true);
    move.object->setParent(_stage.tempParent.get(), true);
    move.pivot->setLocalRotation(glm::identity<Quaternion>());
    move.object->setParent(move.pivot, true);
    co_await nextFrame();

    float angle = turnBetween(move.object->position(), move.position);
    if (move.camera) {
        rotateDir = angle < 0.0f;
    } else {
        // The camera, started in the same frame, has chosen its way round by now; the scissors follow it,
        // the long way if need be.
        co_await nextFrame();
        if (std::abs(angle) > 1.0f && (angle < 0.0f) != rotateDir) angle += rotateDir ? -360.0f : 360.0f;
    }
    Transform* overview = move.camera ? Preset(static_cast<std::size_t>(CameraType::Game_FocusWomanDefault)) : nullptr;
    VirtualCamera* overviewCamera = overview ? overview->gameObject().getComponent<VirtualCamera>() : nullptr;
    StartTweens(move, localTarget(*move.object, move.position), angle, RotateMode::FastBeyond360,
                overviewCamera ? overviewCamera->fieldOfView : MainFov());
    co_await seconds(move.seconds);
    co_await ResetPivotIE(*move.object, *move.pivot, kPivotSettle);
    if (move.camera) bus().publish(Event_CameraChange{CameraType::Game_FocusWomanDefault, 0.0f});
    pathMoving = false;
}

}  // namespace atelier
