#include "platform/math/vector_math.h"

#include <random>

#include <gtest/gtest.h>

#include "platform/math/vector_matchers.h"

namespace atelier {
namespace {

using testing::sameRotation;
using testing::vectorNear;

struct RotatedVector {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(EulerTest, ReferenceRotationsOfTheLeftHandedWorld) {
    const RotatedVector cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},    // yaw right turns forward into right
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // pitch 90 looks down
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},    // roll
        {{0, 180, 0}, {0, 0, 1}, {0, 0, -1}},  // faces a camera at -z
        {{90, 90, 0}, {1, 0, 0}, {0, 0, -1}},  // z, x, y order: pitch leaves x alone, then yaw
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},   // roll first, then yaw keeps the up vector
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},   // roll makes x up, then pitch tips up to forward
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::describe(c.euler));
        EXPECT_TRUE(vectorNear(eulerToRotation(c.euler) * c.input, c.expected));
    }
}

TEST(EulerTest, RandomAnglesRoundTripToTheSameRotationInRange) {
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> angle(-720.0f, 720.0f);
    for (int i = 0; i < 2000; ++i) {
        const Vector3 euler(angle(random), angle(random), angle(random));
        const Quaternion rotation = eulerToRotation(euler);
        const Vector3 back = rotationToEuler(rotation);
        SCOPED_TRACE(testing::describe(euler) + " read back as " + testing::describe(back));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0.0f);
            EXPECT_LT(back[axis], 360.0f);
        }
        EXPECT_TRUE(sameRotation(eulerToRotation(back), rotation, 0.01f));
    }
}

TEST(EulerTest, CanonicalAnglesReadBackExactly) {
    const Vector3 cases[] = {{0, 0, 0},    {30, 45, 60},  {10, 350, 359.5f}, {300, 200, 100},
                             {0, 90, 0},   {0, 180, 0},   {0, 270, 0},       {0, 0, 180},
                             {89, 10, 20}, {271, 5, 355}, {0.5f, 0.5f, 0}};
    for (const Vector3& euler : cases) {
        SCOPED_TRACE(testing::describe(euler));
        EXPECT_TRUE(vectorNear(rotationToEuler(eulerToRotation(euler)), euler, 2e-3f));
    }
}

TEST(EulerTest, AnglesOutsideTheRangeAreWrapped) {
    const std::pair<Vector3, Vector3> cases[] = {
        {{-30, 0, 0}, {330, 0, 0}},      {{0, -90, 0}, {0, 270, 0}}, {{0, 720.5f, 0}, {0, 0.5f, 0}},
        {{0, 359.99999f, 0}, {0, 0, 0}},  // a hair below a full turn reads as 0, never 360
        {{0, 0, -0.00001f}, {0, 0, 0}},   // and so does a hair below 0
        {{180, 0, 0}, {0, 180, 180}},     // the same rotation, pitch brought into range
    };
    for (const auto& [given, expected] : cases) {
        SCOPED_TRACE(testing::describe(given));
        EXPECT_TRUE(vectorNear(rotationToEuler(eulerToRotation(given)), expected, 2e-3f));
    }
}

TEST(EulerTest, GimbalLockPutsTheWholeTurnIntoYaw) {
    const Vector3 cases[] = {{90, 30, 40}, {-90, 30, 40}, {90, 0, 90}, {270, 200, 10}};
    for (const Vector3& euler : cases) {
        SCOPED_TRACE(testing::describe(euler));
        const Quaternion rotation = eulerToRotation(euler);
        const Vector3 back = rotationToEuler(rotation);
        EXPECT_NEAR(back.x, euler.x > 0 && euler.x < 180 ? 90.0f : 270.0f, 1e-3f);
        EXPECT_EQ(back.z, 0.0f);
        EXPECT_TRUE(sameRotation(eulerToRotation(back), rotation, 0.05f));
    }
    // Looking straight down with a 30 degree roll is a yaw of -30 from above.
    EXPECT_TRUE(vectorNear(rotationToEuler(eulerToRotation({90, 0, 30})), {90, 330, 0}, 2e-3f));
    // Just off the pole still reconstructs the rotation.
    const Quaternion nearPole = eulerToRotation({89.999f, 12, 34});
    EXPECT_TRUE(sameRotation(eulerToRotation(rotationToEuler(nearPole)), nearPole, 0.05f));
}

TEST(VectorInterpolationTest, LerpClampsT) {
    const Vector3 a(0, 0, 0), b(2, 4, -6);
    EXPECT_TRUE(vectorNear(lerp(a, b, 0.5f), {1, 2, -3}));
    EXPECT_TRUE(vectorNear(lerp(a, b, -1.0f), a));
    EXPECT_TRUE(vectorNear(lerp(a, b, 3.0f), b));
}

TEST(VectorInterpolationTest, SlerpGoesTheShortWayAndClamps) {
    const Quaternion identity = glm::identity<Quaternion>();
    EXPECT_TRUE(
        sameRotation(slerp(identity, eulerToRotation({0, 90, 0}), 0.5f), eulerToRotation({0, 45, 0})));
    // 10 and 350 degrees are 20 apart the short way: the middle is 0, not 180.
    EXPECT_TRUE(
        sameRotation(slerp(eulerToRotation({0, 10, 0}), eulerToRotation({0, 350, 0}), 0.5f), identity));
    // The same rotation written as -q must not send the blend the long way round.
    const Quaternion q = eulerToRotation({0, 40, 0});
    EXPECT_TRUE(sameRotation(slerp(identity, -q, 0.5f), eulerToRotation({0, 20, 0})));
    EXPECT_TRUE(sameRotation(slerp(identity, q, 2.0f), q));
    EXPECT_TRUE(sameRotation(slerp(identity, q, -1.0f), identity));
    // Unnormalised inputs still give a unit result.
    EXPECT_NEAR(glm::length(slerp(identity * 3.0f, q * 0.5f, 0.3f)), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(slerp(q, q, 0.3f)), 1.0f, 1e-5f);
}

TEST(VectorInterpolationTest, MoveTowardsStepsAndLandsExactly) {
    EXPECT_EQ(moveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_EQ(moveTowards(1.0f, 0.0f, 0.25f), 0.75f);
    EXPECT_EQ(moveTowards(0.9f, 1.0f, 0.25f), 1.0f);
    EXPECT_EQ(moveTowards(0.1f, 0.3f, 0.2f), 0.3f);  // exactly the target, not 0.1 + 0.2
    const Vector3 target(0.3f, 0.1f, 0.7f);
    EXPECT_EQ(moveTowards(Vector3(0.3f, 0.1f, 0.6f), target, 0.5f), target);
    EXPECT_TRUE(vectorNear(moveTowards(Vector3(0, 0, 0), Vector3(3, 4, 0), 1.0f), {0.6f, 0.8f, 0}));
    EXPECT_EQ(moveTowards(target, target, 0.0f), target);
}

TEST(RotationMathTest, AngleAxisAndAngleBetween) {
    EXPECT_TRUE(vectorNear(angleAxisDegrees(90, {0, 5, 0}) * Vector3(0, 0, 1), {1, 0, 0}));
    EXPECT_TRUE(sameRotation(angleAxisDegrees(90, {0, 0, 0}), glm::identity<Quaternion>()));
    EXPECT_NEAR(angleBetween(eulerToRotation({0, 30, 0}), eulerToRotation({0, 100, 0})), 70.0f, 1e-3f);
    EXPECT_NEAR(angleBetween(eulerToRotation({0, 350, 0}), eulerToRotation({0, 10, 0})), 20.0f, 1e-3f);
    const Quaternion q = eulerToRotation({10, 20, 30});
    EXPECT_NEAR(angleBetween(q, -q), 0.0f, 1e-2f);
}

TEST(RotationMathTest, Approximately) {
    EXPECT_TRUE(approximately(1.0f, 1.0f + 5e-6f));
    EXPECT_FALSE(approximately(1.0f, 1.001f));
    EXPECT_TRUE(approximately(0.0f, 0.0f));
    EXPECT_TRUE(approximately(10000.0f, 10000.001f));  // one float step apart at this size
    EXPECT_TRUE(approximately(1.0f, 1.05f, 0.1f));
}

}  // namespace
}  // namespace atelier
