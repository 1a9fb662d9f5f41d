/*
 * Checks, against the light of a booted game, that the level's first step code picks one entry of
 * the module's light list and that this entry's rotation and shadow distance reach the light. The
 * tests build their own module around the fixture's light or an empty reference, call ChangeLight
 * and read the light back. Rotations are compared in world space, so a parent's turn must not leak
 * in.
 */
#include "feedback/Module_Light.h"

#include <gtest/gtest.h>

#include "platform/math/vector_matchers.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

using testing::sameRotation;

// The real level facade of a booted game, with a main light of our own.
class Module_LightTest : public ::testing::Test {
  protected:
    // Two frames run before the init scene is asserted, because levelFacade() later dereferences
    // it with no check of its own.
    void SetUp() override {
        harness.start();
        harness.frames(2);
        ASSERT_NE(harness.game->initScene(), nullptr);
        GameObject& object = harness.engine.scene().createObject("Directional Light");
        light = &object.addComponent<Light>();
        // No row below expects 99, so a ChangeLight that wrote no distance would fail at the first
        // row.
        light->shadowDistance = 99.0f;
    }
    LevelFacade& levelFacade() { return *harness.game->initScene()->levelFacade; }

    testing::GameHarness harness;
    Light* light = nullptr;
};

TEST_F(Module_LightTest, TheFirstStepCodeChoosesTheLight) {
    Module_Light module(levelFacade(), Ref<Light>(light));
    const auto& configs = module.lights();
    struct Row {
        std::vector<int> steps;
        bool normal;
        std::size_t config;
        float shadowDistance;
    };
    const Row table[] = {
        {{8, 1}, false, 3, 0.15f},    // nails
        {{7}, false, 2, 3.0f},        // puzzle
        {{6, 2, 3}, false, 1, 3.0f},  // necklace
        {{1, 8}, false, 0, 10.0f},    // only the first code counts
        {{}, false, 0, 10.0f},        // no steps yet: the normal light
        {{8}, true, 0, 10.0f},        // between levels always the normal light
    };
    // One light serves all rows, so each call must overwrite what the last one left: after {8, 1}
    // sets 0.15, {7} has to bring 3.0.
    for (const Row& row : table) {
        levelFacade().StepIndexes() = row.steps;
        module.ChangeLight(row.normal);
        EXPECT_TRUE(sameRotation(light->transform().rotation(), eulerToRotation(configs[row.config].Rot)))
            << "first step " << (row.steps.empty() ? 0 : row.steps.front());
        EXPECT_FLOAT_EQ(light->shadowDistance, row.shadowDistance);
    }
    // The loop compares the light with the module's own list, so a wrong list would still pass
    // there; these literal angles pin one entry.
    EXPECT_TRUE(testing::vectorNear(configs[3].Rot, {59.429f, -47.837f, -11.31f}));
}

TEST_F(Module_LightTest, WorldAnglesEvenUnderATurnedParent) {
    GameObject& stage = harness.engine.scene().createObject("Stage");
    // With the stage turned 45 degrees about y, angles written as local ones would leave the light
    // 45 degrees off in world space.
    stage.transform().setEulerAngles({0, 45, 0});
    light->transform().setParent(&stage.transform());
    Module_Light module(levelFacade(), Ref<Light>(light));
    module.ChangeLight(true);
    EXPECT_TRUE(sameRotation(light->transform().rotation(), eulerToRotation({33.973f, -12.954f, 9.719f})));
}

TEST_F(Module_LightTest, AMissingLightIsLeftAlone) {
    Module_Light module(levelFacade(), Ref<Light>());
    module.ChangeLight(false);  // nothing to turn, and no crash
    SUCCEED();
}

}  // namespace
}  // namespace atelier
