/*
 * Converts vectors, quaternions and poses between the engine's glm-style types and Bullet's.
 */
#pragma once
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "platform/math/vector_math.h"

namespace atelier {

inline btVector3 toBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 fromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion fromBt(const btQuaternion& q) {
    // Bullet's constructor takes w last and this one takes it first; normalizing removes the drift
    // in length that integration leaves.
    return glm::normalize(Quaternion(q.w(), q.x(), q.y(), q.z()));
}
inline btTransform poseToBt(Vector3 position, Quaternion rotation) {
    return btTransform(toBt(rotation), toBt(position));
}

}  // namespace atelier
