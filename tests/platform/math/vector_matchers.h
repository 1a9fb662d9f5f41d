/*
 * Compares vectors and rotations within a tolerance and, on failure, reports the values or the
 * angle between them.
 */
#pragma once
#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/math/vector_math.h"

namespace atelier::testing {

inline std::string describe(Vector3 v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

inline ::testing::AssertionResult vectorNear(Vector3 actual, Vector3 expected, float eps = 1e-4f) {
    // A NaN or infinite component fails whatever the tolerance.
    const bool finite = std::isfinite(actual.x) && std::isfinite(actual.y) && std::isfinite(actual.z);
    // The tolerance limits the distance, not each component: 0.00008 off in both x and y is about
    // 0.00011 away and fails the default.
    if (finite && glm::length(actual - expected) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << describe(actual) << " is not within " << eps << " of " << describe(expected);
}

// Same rotation, whichever of q and -q represents it.
inline ::testing::AssertionResult sameRotation(Quaternion actual, Quaternion expected,
                                               float degrees = 0.01f) {
    const float angle = angleBetween(actual, expected);
    // A NaN angle fails too, because comparing it gives false.
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

}  // namespace atelier::testing
