#pragma once
#include "platform/math/vector_math.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_manager.h"

namespace atelier {

// How a rotation tween turns.
enum class RotateMode {
    // The shortest way to the end rotation.
    Fast,
    // Through the Euler angles from the ones read back at the start to the given ones, so that a turn to
    // (0, 400, 0) goes more than once round and a turn to (0, -90, 0) goes the negative way.
    FastBeyond360,
    // By the given Euler angles on top of the start rotation, in the object's own space.
    LocalAxisAdd,
};
ATELIER_ENUM_NAMES(RotateMode, Fast, FastBeyond360, LocalAxisAdd)

// Tweens of a transform. The target is the transform (kill them with killTarget(&transform)), and each one
// stops by itself once the object is gone. Each starts from the value the transform has when it starts.
TweenSettings moveLocal(Transform& transform, Vector3 to, double duration);
TweenSettings moveLocalX(Transform& transform, float to, double duration);
TweenSettings moveLocalY(Transform& transform, float to, double duration);
TweenSettings moveLocalZ(Transform& transform, float to, double duration);
// World position.
TweenSettings moveWorld(Transform& transform, Vector3 to, double duration);
TweenSettings moveWorldY(Transform& transform, float to, double duration);
TweenSettings scaleTo(Transform& transform, Vector3 to, double duration);
TweenSettings scaleTo(Transform& transform, float to, double duration);
TweenSettings rotateLocal(Transform& transform, Vector3 eulerDegrees, double duration,
                          RotateMode mode = RotateMode::Fast);
TweenSettings rotateLocal(Transform& transform, Quaternion to, double duration);
// World rotation.
TweenSettings rotateWorld(Transform& transform, Vector3 eulerDegrees, double duration,
                          RotateMode mode = RotateMode::Fast);

// The blend of a rotation tween at eased progress t (t may leave [0, 1] on overshooting eases).
Quaternion blendRotation(Quaternion start, Vector3 startEuler, Vector3 eulerDegrees, RotateMode mode,
                         float t);

}  // namespace atelier
