/*
 * Checks how bodies fall, collide, trigger and hang on joints, against numbers worked out by hand.
 * Tests place shapes with the fixture's box() and ball(), add a Rigidbody or a joint, advance with
 * frames(), then read transforms, velocities or the shared log that record() fills. frames() takes
 * one step and then releases destroyed objects, so assertions see the state after both. Log lines
 * are compared in order, which makes callback order part of what is tested.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/fixed_joint.h"

namespace atelier {
namespace {

using testing::PhysicsTest;
using DynamicsTest = PhysicsTest;

// Semi-implicit Euler from rest: after n steps of dt the body has fallen g dt^2 n (n + 1) / 2.
float fallen(int steps) {
    // Each step adds g dt to the speed before moving, so the distances sum as 1 + 2 + ... + n. For
    // 60 steps that gives 9.81 / 3600 * 1830, about 4.987, against 4.905 from the continuous g t²
    // / 2, a gap far wider than the 1e-3 tolerance.
    const double dt = PhysicsWorld::kFixedStep;
    return static_cast<float>(9.81 * dt * dt * steps * (steps + 1) / 2.0);
}

TEST_F(DynamicsTest, ABodyFallsUnderGravityOnTheFixedClock) {
    GameObject& stone = ball("stone", {0, 10, 0});
    auto& body = stone.addComponent<Rigidbody>();
    frames(60);
    EXPECT_EQ(world.stepCount(), 60u);
    EXPECT_NEAR(stone.transform().position().y, 10.0f - fallen(60), 1e-3f);
    EXPECT_NEAR(body.velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(stone.transform().position().x, 0.0f, 1e-6f);

    // Half frames add up to whole steps; a frozen clock (an ad playing) steps nothing.
    world.step(kFrame / 2);
    EXPECT_EQ(world.stepCount(), 60u);
    world.step(kFrame / 2);
    EXPECT_EQ(world.stepCount(), 61u);
    EXPECT_EQ(world.step(0.0), 0);
}

TEST_F(DynamicsTest, BodiesThatDoNotFall) {
    struct Case {
        const char* name;
        std::function<void(Rigidbody&)> setUp;
    };
    const Case cases[] = {
        {"kinematic", [](Rigidbody& b) { b.setKinematic(true); }},
        {"no gravity", [](Rigidbody& b) { b.setUseGravity(false); }},
        {"frozen height", [](Rigidbody& b) { b.setConstraints(FreezePositionY); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& stone = ball(c.name, {0, 10, 0});
        c.setUp(stone.addComponent<Rigidbody>());
        frames(30);
        // A freely falling body would have dropped about 1.27 units in 30 steps, so this tolerance
        // clearly tells a held body from a falling one.
        EXPECT_NEAR(stone.transform().position().y, 10.0f, 1e-4f);
        scene.destroy(stone);
        frames(1);
    }
}

TEST_F(DynamicsTest, ForcesImpulsesAndDragMoveTheBody) {
    GameObject& puck = ball("puck", {0, 0, 0});
    auto& body = puck.addComponent<Rigidbody>();
    body.setUseGravity(false);
    body.setMass(2.0f);
    body.addForce({4, 0, 0}, ForceMode::Impulse);  // 2 units/s at once
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-6f);
    frames(30);
    EXPECT_NEAR(puck.transform().position().x, 1.0f, 1e-3f);

    body.setVelocity({0, 0, 0});
    body.addForce({0, 0, 120});  // one step of 120 N on 2 kg: 60 units/s² for 1/60 s
    // Two frames, because a force that stayed on would give 2 units/s after the second one instead
    // of 1.
    frames(2);
    EXPECT_NEAR(body.velocity().z, 1.0f, 1e-3f) << "the force lasted one step only";

    body.setDrag(10.0f);  // loses 1/6 of its speed per step
    frames(1);
    // 1 - 10 / 60 leaves 5/6, about 0.833; an implicit drag of 1 / (1 + 10 / 60) would leave 0.857
    // and miss the tolerance.
    EXPECT_NEAR(body.velocity().z, 5.0f / 6.0f, 2e-3f);
}

TEST_F(DynamicsTest, ABodyMovedByTheGameJumpsThereAndKeepsFalling) {
    GameObject& stone = ball("stone", {0, 10, 0});
    stone.addComponent<Rigidbody>();
    frames(10);
    // A position written to the transform must win over the simulated one. Ten frames of falling
    // give about 1.6 units/s, so a body that keeps its speed drops roughly 0.03 below 20 in the
    // next step.
    stone.transform().setPosition({5, 20, 0});
    frames(1);
    EXPECT_NEAR(stone.transform().position().x, 5.0f, 1e-5f);
    EXPECT_LT(stone.transform().position().y, 20.0f);
    EXPECT_GT(stone.transform().position().y, 19.5f);
}

TEST_F(DynamicsTest, AFallingBodyHitsTheFloorOnceAndRestsOnIt) {
    // The floor's top lies at y = 0, so a ball of radius 0.5 rests with its centre at 0.5. The
    // drop of 1.5 units takes about 33 steps, leaving the rest of the 120 for settling.
    GameObject& floor = box("floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject& stone = ball("stone", {0, 2, 0}, 0.5f);
    stone.addComponent<Rigidbody>();
    record(stone);
    record(floor);
    frames(120);
    // One line per side: a bounce that broke contact would add "part" lines and a second
    // "collide". The floor comes first although the stone's recorder was attached first.
    EXPECT_EQ(log, (std::vector<std::string>{"floor collide stone", "stone collide floor"}));
    EXPECT_NEAR(stone.transform().position().y, 0.5f, 0.03f);
}

// Runs the same setup in two separate worlds and compares the floats exactly, without a tolerance.
// The tilted floor and sideways offsets smaller than a stone's diameter let the stones roll and
// knock together, where small differences between runs would grow.
TEST_F(DynamicsTest, SameSceneSameSteps) {
    auto run = [] {
        Scene scene;
        PhysicsWorld world(scene);
        GameObject& floor = scene.createObject("floor");
        floor.addComponent<BoxCollider>().size = {10, 1, 10};
        floor.transform().setEulerAngles({0, 0, 10});
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 5; ++i) {
            GameObject& stone = scene.createObject("stone");
            stone.transform().setPosition({i * 0.3f, 2.0f + i, 0});
            stone.addComponent<SphereCollider>().radius = 0.4f;
            bodies.push_back(&stone.addComponent<Rigidbody>());
        }
        for (int i = 0; i < 200; ++i) world.step(1.0 / 60.0);
        std::vector<float> out;
        for (Rigidbody* body : bodies)
            for (int k = 0; k < 3; ++k) out.push_back(body->position()[k]);
        return out;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(DynamicsTest, TriggerEnterStayExitAsABodyPassesThrough) {
    GameObject& gate = box("gate", {0, 0, 0}, {1, 1, 1});
    gate.getComponent<BoxCollider>()->isTrigger = true;
    record(gate);
    GameObject& blade = ball("blade", {-3, 0, 0}, 0.25f);
    auto& body = blade.addComponent<Rigidbody>();
    body.setKinematic(true);
    record(blade);

    // The gate spans x from -0.5 to 0.5 and the blade has radius 0.25, so the blade is clear at
    // -3, touches at -0.5 and 0, and is clear again at 3. Two touching positions give two stay
    // pairs, so an enter does not take the place of a stay.
    for (float x : {-3.0f, -0.5f, 0.0f, 3.0f}) {
        blade.transform().setPosition({x, 0, 0});
        frames(1);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"gate enter blade", "blade enter gate", "gate stay blade",
                                             "blade stay gate", "gate stay blade", "blade stay gate",
                                             "gate exit blade", "blade exit gate"}));
}

TEST_F(DynamicsTest, TwoCollidersWithoutABodyNeverReport) {
    GameObject& line = box("line", {0, 0, 0});
    line.getComponent<BoxCollider>()->isTrigger = true;
    record(line);
    record(box("cloth", {0, 0, 0}));
    frames(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(DynamicsTest, ATriggerThatDestroysWhatEntersLeavesNoDanglingCallbacks) {
    // The blade's trigger removes every dash it touches, like scissors cutting along a dashed line.
    GameObject& blade = ball("blade", {0, 0, 0}, 0.3f);
    blade.getComponent<SphereCollider>()->isTrigger = true;
    blade.addComponent<Rigidbody>().setUseGravity(false);
    auto& cutter = record(blade);
    // The recorder logs its line before calling onEnter, so the dash's name is read while it still
    // exists. destroy() then runs in the middle of the step's callbacks, before frames() calls
    // flushDestroyed().
    cutter.onEnter = [this](Collider& other) {
        if (other.gameObject().layer() == 7) scene.destroy(other.gameObject());
    };
    GameObject& dash = box("dash", {0.2f, 0, 0}, {0.2f, 0.2f, 0.2f}, 7);
    dash.getComponent<BoxCollider>()->isTrigger = true;
    record(dash);
    GameObject& keep = box("keep", {-0.2f, 0, 0}, {0.2f, 0.2f, 0.2f}, 0);
    keep.getComponent<BoxCollider>()->isTrigger = true;

    frames(1);
    EXPECT_EQ(scene.find("dash"), nullptr);
    EXPECT_NE(scene.find("keep"), nullptr);
    // The dash heard nothing after it was destroyed, and nothing is told about it later.
    const std::vector<std::string> first = log;
    // Zero means the dash's own half of the pair is dropped once the blade's callback has
    // destroyed it.
    EXPECT_EQ(std::count(first.begin(), first.end(), "dash enter blade"), 0);
    frames(3);
    for (std::size_t i = first.size(); i < log.size(); ++i) EXPECT_EQ(log[i].find("dash"), std::string::npos);
    EXPECT_FALSE(world.raycast({{0.2f, 0, -5}, {0, 0, 1}}, 100, layerBit(7)));
}

TEST_F(DynamicsTest, DestroyingABodyTakesItOutOfTheWorld) {
    GameObject& floor = box("floor", {0, -0.5f, 0}, {10, 1, 10});
    record(floor);
    GameObject& stone = ball("stone", {0, 0.5f, 0}, 0.5f);
    stone.addComponent<Rigidbody>();
    frames(5);
    ASSERT_EQ(log.size(), 1u);
    scene.destroy(stone);
    frames(5);  // no exit for the departed, no crash
    EXPECT_EQ(log.size(), 1u);
    // The ray runs at y = 0.5, above the floor's top at 0, so a hit here could come from the stone
    // alone.
    EXPECT_FALSE(world.raycast({{0, 0.5f, -5}, {0, 0, 1}}));
}

TEST_F(DynamicsTest, AFixedJointHoldsUntilPulledHarderThanItsBreakForce) {
    GameObject& hook = ball("hook", {0, 5, 0}, 0.1f);
    auto& anchor = hook.addComponent<Rigidbody>();
    anchor.setKinematic(true);
    GameObject& gem = ball("gem", {0, 4, 0}, 0.1f);
    auto& joint = gem.addComponent<FixedJoint>();
    ASSERT_NE(gem.getComponent<Rigidbody>(), nullptr) << "a joint brings its body";
    joint.connectedBody = &anchor;
    joint.breakForce = 200.0f;
    record(gem);

    frames(30);
    EXPECT_NEAR(gem.transform().position().y, 4.0f, 1e-2f) << "a 1 kg gem weighs well under 200 N";
    EXPECT_TRUE(log.empty());
    EXPECT_NEAR(joint.currentForce().y, 9.81f, 0.5f);

    // A hard pull breaks it: the gem's components hear it once, the joint goes at the end of the frame.
    gem.getComponent<Rigidbody>()->addForce({0, -5000, 0});
    frames(1);
    // The logged number is the joint's break force of 200, not the 5000 N of the pull.
    EXPECT_EQ(log, (std::vector<std::string>{"gem break 200"}));
    EXPECT_EQ(gem.getComponent<FixedJoint>(), nullptr);
    const float y = gem.transform().position().y;
    frames(10);
    EXPECT_LT(gem.transform().position().y, y - 0.1f) << "free, it falls";
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(DynamicsTest, AConfigurableJointIsAPendulumWithItsMovesLocked) {
    // A bob one unit beside its pivot in the world, free to turn, held at its distance.
    GameObject& bob = ball("bob", {1, 0, 0}, 0.1f);
    auto& joint = bob.addComponent<ConfigurableJoint>();
    // The anchor is in the bob's local space, so -1 from x = 1 puts the pivot at the world origin.
    // That is why the distance can be checked below as the length of the bob's position.
    joint.anchor = {-1, 0, 0};
    joint.setXMotion(JointMotion::Locked);
    joint.setYMotion(JointMotion::Locked);
    joint.setZMotion(JointMotion::Locked);
    float lowest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        EXPECT_NEAR(glm::length(bob.transform().position()), 1.0f, 0.02f);
        lowest = std::min(lowest, bob.transform().position().y);
    }
    EXPECT_LT(lowest, -0.9f) << "it swung down";

    // With its turns locked too it holds like a fixed joint, turning about y alone is still free.
    GameObject& arm = ball("arm", {1, 5, 0}, 0.1f);
    auto& lock = arm.addComponent<ConfigurableJoint>();
    lock.anchor = {-1, 0, 0};
    // The weight would swing the arm down by turning it about z, so the z lock keeps it level; the
    // free y axis gets no torque from gravity.
    for (auto set :
         {&ConfigurableJoint::setXMotion, &ConfigurableJoint::setYMotion, &ConfigurableJoint::setZMotion,
          &ConfigurableJoint::setAngularXMotion, &ConfigurableJoint::setAngularZMotion})
        (lock.*set)(JointMotion::Locked);
    EXPECT_EQ(lock.angularYMotion(), JointMotion::Free);
    frames(60);
    EXPECT_NEAR(arm.transform().position().y, 5.0f, 0.05f);
    EXPECT_NEAR(arm.transform().position().x, 1.0f, 0.05f);
}

TEST_F(DynamicsTest, CopiesOfATemplateJoinTheWorldOfTheirScene) {
    Scene library;  // templates live in a scene without physics
    GameObject& pearl = library.createObject("pearl");
    pearl.addComponent<SphereCollider>().radius = 0.5f;
    pearl.addComponent<Rigidbody>();
    // The copy falls because its new scene has a physics world; the pearl stays at y = 0 because
    // no world steps the library.
    GameObject& copy = scene.instantiate(pearl);
    copy.transform().setPosition({0, 10, 0});
    frames(10);
    EXPECT_LT(copy.transform().position().y, 10.0f);
    EXPECT_EQ(pearl.transform().position().y, 0.0f);
    EXPECT_TRUE(world.raycast({{0, copy.transform().position().y, -5}, {0, 0, 1}}));
}

}  // namespace
}  // namespace atelier
