/*
 * Starts tweens on scene objects, runs the engine for set times and compares the transforms
 * half-way and at the end. A table of cases covers the rotation modes, where the path matters as
 * much as the goal. The other tests cover moves in world and local space, scaling, several tweens
 * sharing one transform, and what is left after a kill or a destroyed object. The runner finds a
 * tween by the transform it moves, with no target set by hand.
 */
#include "platform/tween/transform_tweens.h"

#include <gtest/gtest.h>

#include "support/headless_clock.h"

#include <cmath>

#include "../math/vector_matchers.h"
#include "platform/engine/engine.h"
#include "platform/tween/sequence.h"

namespace atelier {
namespace {

using testing::sameRotation;
using testing::vectorNear;

using testing::kFrame;

using testing::runSeconds;

// One row of the table. The half-way angles tell the modes apart where the ends can't: from 10 to
// -270 both modes end at 90, but the full amount is -280 and passes -130, while the short way is
// +80 and passes 50.
struct RotationCase {
    const char* name;
    Vector3 start;
    Vector3 to;
    RotateMode mode;
    Vector3 halfway;  // Euler angles half-way through a linear tween
    Vector3 end;
};

class RotationModes : public ::testing::TestWithParam<RotationCase> {};

TEST_P(RotationModes, TurnTheWayTheModeSays) {
    const RotationCase& c = GetParam();
    Engine engine;
    Transform& t = engine.scene().createObject("turner").transform();
    t.setLocalEulerAngles(c.start);
    engine.tweens().start(rotateLocal(t, c.to, 1.0, c.mode).setEase(Ease::Linear));
    runSeconds(engine, 0.5);
    // Compares orientations, not angles, since one orientation can be written in several ways: a
    // turn of 400 degrees ends at the same place as 40.
    EXPECT_TRUE(sameRotation(t.localRotation(), eulerToRotation(c.halfway), 0.05f));
    runSeconds(engine, 0.5);
    EXPECT_TRUE(sameRotation(t.localRotation(), eulerToRotation(c.end), 0.05f));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RotationModes,
    ::testing::Values(
        // 270 is reached the short way, through 315.
        RotationCase{
            "FastTakesTheShortWay", {0, 0, 0}, {0, 270, 0}, RotateMode::Fast, {0, 315, 0}, {0, 270, 0}},
        // The full amount: 400 degrees is more than a turn, half of it lies at 200.
        RotationCase{"FullAmountBeyond360",
                     {0, 0, 0},
                     {0, 400, 0},
                     RotateMode::FastBeyond360,
                     {0, 200, 0},
                     {0, 40, 0}},
        // A negative target turns the negative way, from the angle read back (10) down to -270, where the
        // short way would turn +80.
        RotationCase{"FullAmountNegative",
                     {0, 10, 0},
                     {0, -270, 0},
                     RotateMode::FastBeyond360,
                     {0, -130, 0},
                     {0, 90, 0}},
        RotationCase{
            "FastTurnsTheOtherWay", {0, 10, 0}, {0, -270, 0}, RotateMode::Fast, {0, 50, 0}, {0, 90, 0}},
        RotationCase{
            "AddedInOwnSpace", {0, 90, 0}, {90, 0, 0}, RotateMode::LocalAxisAdd, {45, 90, 0}, {90, 90, 0}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(TransformTweensTest, MovesAndScalesOvershootWithTheirEases) {
    Engine engine;
    GameObject& parent = engine.scene().createObject("parent");
    parent.transform().setLocalPosition({10, 0, 0});
    Transform& coin = engine.scene().createObject("coin", &parent.transform()).transform();
    // The goal is in world space and the parent stands at x 10, so the coin goes straight up and
    // ends at local (0, 5, 0). The scale tween runs beside it on the same transform.
    engine.tweens().start(moveWorld(coin, {10, 5, 0}, 1.0).setEase(Ease::Linear));
    engine.tweens().start(scaleTo(coin, 1.5f, 1.0).setEase(Ease::OutBack));
    runSeconds(engine, 0.5);
    EXPECT_TRUE(vectorNear(coin.position(), {10, 2.5f, 0}, 1e-3f));
    runSeconds(engine, 0.25);
    EXPECT_GT(coin.localScale().x, 1.5f) << "OutBack runs past its end before settling";
    runSeconds(engine, 0.25);
    EXPECT_TRUE(vectorNear(coin.localScale(), Vector3(1.5f), 1e-4f));
    EXPECT_TRUE(vectorNear(coin.localPosition(), {0, 5, 0}, 1e-3f));
}

TEST(TransformTweensTest, SingleAxisMovesLeaveTheOtherAxesToOthers) {
    Engine engine;
    Transform& t = engine.scene().createObject("tool holder").transform();
    t.setLocalPosition({1, 2, 3});
    // Each tween may write its own axis and no other. If one wrote the whole position, it would
    // undo the other's progress. After 0.5 s x has arrived, z is half-way from 3 to 0, and y is
    // untouched.
    engine.tweens().start(moveLocalX(t, 0.0f, 0.5).setEase(Ease::Linear));
    engine.tweens().start(moveLocalZ(t, 0.0f, 1.0).setEase(Ease::Linear));
    runSeconds(engine, 0.5);
    EXPECT_TRUE(vectorNear(t.localPosition(), {0, 2, 1.5f}, 1e-3f));
}

TEST(TransformTweensTest, KillByTransformAndDestroyedObjectsStopQuietly) {
    Engine engine;
    GameObject& a = engine.scene().createObject("a");
    GameObject& b = engine.scene().createObject("b");
    engine.tweens().start(moveLocalY(a.transform(), 1.0f, 1.0));
    engine.tweens().start(rotateLocal(a.transform(), Vector3(0, 90, 0), 1.0));
    engine.tweens().start(moveLocalY(b.transform(), 1.0f, 1.0));
    runSeconds(engine, 0.25);
    // Killing by transform catches both the move and the rotation of a and leaves b's tween
    // running. Because completion is asked for, both jump to their end values.
    EXPECT_EQ(engine.tweens().killTarget(&a.transform(), true), 2);
    EXPECT_FLOAT_EQ(a.transform().localPosition().y, 1.0f);
    EXPECT_TRUE(sameRotation(a.transform().localRotation(), eulerToRotation({0, 90, 0})));

    // b is destroyed while its tween and a sequence holding it run: nothing touches it afterwards.
    Sequence s;
    s.append(scaleTo(b.transform(), 2.0f, 0.5)).appendCallback([] {});
    engine.tweens().start(std::move(s).build());
    engine.scene().destroy(b);
    // Longer than what was left of either (0.75 s of the move, 0.5 s of the scale), so any late
    // write to b would fall within this run.
    runSeconds(engine, 1.0);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

}  // namespace
}  // namespace atelier
