#include "platform/math/vector_math.h"

#include <numbers>

#include <algorithm>
#include <cmath>

namespace atelier {

namespace {

constexpr double kPiDouble = std::numbers::pi;

double toDegrees(double radians) {
    return radians * 180.0 / kPiDouble;
}

// Wraps an angle into [0, 360); values a hair below 360 read as 0 so that round trips give clean numbers.
float canonicalDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0) wrapped += 360.0;
    auto result = static_cast<float>(wrapped);
    if (result >= 360.0f - 1e-4f || result == 0.0f) result = 0.0f;  // also turns -0 into 0
    return result;
}

}  // namespace

Quaternion eulerToRotation(Vector3 degrees) {
    const Vector3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, Vector3(0, 1, 0)) * glm::angleAxis(r.x, Vector3(1, 0, 0)) *
           glm::angleAxis(r.z, Vector3(0, 0, 1));
}

Vector3 rotationToEuler(Quaternion rotation) {
    // Work in double: the pitch comes from an asin-like term that loses precision near the poles.
    glm::dquat q = glm::normalize(glm::dquat(rotation.w, rotation.x, rotation.y, rotation.z));
    const glm::dmat3 m = glm::mat3_cast(q);  // column-major: m[column][row]
    auto at = [&m](int row, int column) { return m[column][row]; };
    // For M = Ry(y) * Rx(x) * Rz(z): M12 = -sin x, M02 = sin y cos x, M22 = cos y cos x,
    // M10 = cos x sin z, M11 = cos x cos z.
    const double sinX = std::clamp(-at(1, 2), -1.0, 1.0);
    const double cosX = std::sqrt(at(0, 2) * at(0, 2) + at(2, 2) * at(2, 2));
    double x = std::atan2(sinX, cosX);
    double y = 0;
    double z = 0;
    if (cosX > 1e-6) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: with z = 0, M00 = cos y and M20 = -sin y for either pole.
        x = sinX > 0 ? kPiDouble / 2 : -kPiDouble / 2;
        y = std::atan2(-at(2, 0), at(0, 0));
    }
    return {canonicalDegrees(toDegrees(x)), canonicalDegrees(toDegrees(y)), canonicalDegrees(toDegrees(z))};
}

Quaternion angleAxisDegrees(float degrees, Vector3 axis) {
    const float length = glm::length(axis);
    if (!(length > 1e-12f)) return glm::identity<Quaternion>();
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

Vector3 lerp(Vector3 a, Vector3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

Quaternion slerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    a = glm::normalize(a);
    b = glm::normalize(b);
    float cosTheta = glm::dot(a, b);
    if (cosTheta < 0) {
        b = -b;
        cosTheta = -cosTheta;
    }
    if (cosTheta > 0.9995f) {
        // Nearly the same rotation: a normalised linear blend is exact enough and avoids dividing by ~0.
        return glm::normalize(Quaternion(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                                         a.z + (b.z - a.z) * t));
    }
    const float theta = std::acos(cosTheta);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1 - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return glm::normalize(a * wa + b * wb);
}

Vector3 moveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const Vector3 delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDelta;
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float angleBetween(Quaternion a, Quaternion b) {
    // atan2 of the relative turn rather than acos of a dot product: acos is too coarse near 1 to tell apart
    // rotations a few hundredths of a degree apart.
    const Quaternion relative = glm::conjugate(glm::normalize(a)) * glm::normalize(b);
    const float sinHalf = glm::length(Vector3(relative.x, relative.y, relative.z));
    return glm::degrees(2.0f * std::atan2(sinHalf, std::abs(relative.w)));
}

bool approximately(float a, float b, float eps) {
    const float scale = std::max({1.0f, std::abs(a), std::abs(b)});
    return std::abs(a - b) <= eps * scale;
}

}  // namespace atelier
