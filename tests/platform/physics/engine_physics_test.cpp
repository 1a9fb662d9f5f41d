/*
 * Checks that Engine::runFrame steps physics, with 30 frames dropping the stone by 9.81 / 3600 *
 * 30 * 31 / 2, about 1.267 units, and that a time scale of zero holds it still.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace atelier {
namespace {

TEST(EnginePhysicsTest, TheFrameStepsPhysicsAndTimeScaleZeroFreezesIt) {
    Engine engine;
    GameObject& stone = engine.scene().createObject("stone");
    stone.transform().setPosition({0, 10, 0});
    stone.addComponent<SphereCollider>();
    stone.addComponent<Rigidbody>();
    for (int i = 0; i < 30; ++i) engine.runFrame(1.0 / 60.0);
    EXPECT_NEAR(stone.transform().position().y, 10.0f - static_cast<float>(9.81 / 3600.0 * 30 * 31 / 2),
                1e-3f);
    engine.clock().setTimeScale(0.0f);
    const float y = stone.transform().position().y;
    for (int i = 0; i < 30; ++i) engine.runFrame(1.0 / 60.0);
    // Compared exactly, since a frozen clock must not shift the height even by rounding.
    EXPECT_EQ(stone.transform().position().y, y);
}

}  // namespace
}  // namespace atelier
