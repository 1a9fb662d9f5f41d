#pragma once
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace atelier {

inline constexpr float kPi = std::numbers::pi_v<float>;

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

// Our world is left-handed: +x right, +y up, +z forward. Euler angles are degrees, applied z first, then x,
// then y, about the parent's axes: q = yaw(y) * pitch(x) * roll(z).
Quaternion eulerToRotation(Vector3 degrees);

// The Euler angles of a rotation, each in [0, 360). When the pitch is straight up or down (x = 90 or 270)
// yaw and roll turn about the same axis; all of that turn is reported as yaw and the roll is 0.
Vector3 rotationToEuler(Quaternion rotation);

// A rotation of `degrees` about `axis` (normalised here; a zero axis gives no rotation).
Quaternion angleAxisDegrees(float degrees, Vector3 axis);

// Linear interpolation with t clamped to [0, 1].
Vector3 lerp(Vector3 a, Vector3 b, float t);

// Normalised spherical interpolation the shortest way round, t clamped to [0, 1].
Quaternion slerp(Quaternion a, Quaternion b, float t);

// Steps from current towards target by at most maxDelta; lands exactly on target once within reach.
Vector3 moveTowards(Vector3 current, Vector3 target, float maxDelta);
float moveTowards(float current, float target, float maxDelta);

// The angle in degrees of the turn that takes rotation a to rotation b, in [0, 180].
float angleBetween(Quaternion a, Quaternion b);

// True when a and b differ by at most eps, scaled up for magnitudes above 1 so large values compare sensibly.
bool approximately(float a, float b, float eps = 1e-5f);

}  // namespace atelier
