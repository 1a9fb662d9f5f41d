#include "platform/camera/camera_brain.h"

#include <gtest/gtest.h>

#include "platform/math/vector_matchers.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace atelier {
namespace {

using testing::vectorNear;

constexpr float kBrainFrame = 1.0f / 60.0f;

class CameraBrainTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject& main = scene.createObject("Main Camera");
        camera = &main.addComponent<Camera>();
        brain = &main.addComponent<CameraBrain>();
        brain->defaultBlendTime = 1.0f;
        root = &scene.createObject("VirtualCameras");
        a = preset("A", {0, 1, -5}, 60);
        b = preset("B", {10, 1, -5}, 30);
        b->gameObject().setActive(false);
    }

    VirtualCamera* preset(const char* name, Vector3 position, float fov) {
        GameObject& object = scene.createObject(name, &root->transform());
        object.transform().setPosition(position);
        auto& vcam = object.addComponent<VirtualCamera>();
        vcam.fieldOfView = fov;
        return &vcam;
    }

    void run(float seconds) {
        const int frames = static_cast<int>(seconds / kBrainFrame + 0.5f);
        for (int i = 0; i < frames; ++i) brain->update(scene, kBrainFrame);
    }
    Vector3 where() const { return camera->transform().position(); }

    Scene scene;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    GameObject* root = nullptr;
    VirtualCamera* a = nullptr;
    VirtualCamera* b = nullptr;
};

TEST_F(CameraBrainTest, TheFirstLiveCameraIsACut) {
    run(kBrainFrame);
    EXPECT_EQ(brain->liveCamera(), a);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_TRUE(vectorNear(where(), {0, 1, -5}));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
}

TEST_F(CameraBrainTest, ActivatingAPresetBlendsOverTheDefaultBlendTime) {
    run(kBrainFrame);
    b->gameObject().setActive(true);  // the most recently activated of equal priority wins
    run(kBrainFrame);
    EXPECT_EQ(brain->liveCamera(), b);
    EXPECT_TRUE(brain->isBlending());
    run(0.5f);
    // Ease in and out: half way in time is half way in place.
    EXPECT_NEAR(where().x, 5.0f, 0.3f);
    EXPECT_GT(camera->fieldOfView, 30.0f);
    EXPECT_LT(camera->fieldOfView, 60.0f);
    run(0.55f);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_TRUE(vectorNear(where(), {10, 1, -5}));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);

    // While live, the view follows the preset as it moves.
    b->transform().setPosition({10, 2, -5});
    run(kBrainFrame);
    EXPECT_TRUE(vectorNear(where(), {10, 2, -5}));
}

TEST_F(CameraBrainTest, ReactivatingInOneFrameRetriggersTheSwitch) {
    run(kBrainFrame);
    b->gameObject().setActive(true);
    run(2.0f);
    ASSERT_EQ(brain->liveCamera(), b);
    // Off and on within a frame is invisible to the brain unless the preset says so.
    a->gameObject().setActive(false);
    a->gameObject().setActive(true);
    run(kBrainFrame);
    EXPECT_EQ(brain->liveCamera(), b);
    brain->defaultBlendTime = 0.5f;
    a->activate();
    run(kBrainFrame);
    EXPECT_EQ(brain->liveCamera(), a);
    EXPECT_TRUE(brain->isBlending());
    run(0.5f);
    EXPECT_TRUE(vectorNear(where(), {0, 1, -5}));

    // Activating the live camera again restarts its blend (from where the view is: no jump).
    a->activate();
    run(kBrainFrame);
    EXPECT_TRUE(brain->isBlending());
    EXPECT_TRUE(vectorNear(where(), {0, 1, -5}));
}

TEST_F(CameraBrainTest, HigherPriorityWinsAndZeroBlendTimeCuts) {
    run(kBrainFrame);
    a->priority = 20;
    b->gameObject().setActive(true);
    run(kBrainFrame);
    EXPECT_EQ(brain->liveCamera(), a);
    brain->defaultBlendTime = 0.0f;
    a->gameObject().setActive(false);
    run(kBrainFrame);
    EXPECT_EQ(brain->liveCamera(), b);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_TRUE(vectorNear(where(), {10, 1, -5}));
}

TEST_F(CameraBrainTest, PresetsSwitchedOnTogetherCountAsActivatedInHierarchyOrder) {
    // C is made after D but sits before it in the hierarchy: D is the later activation and wins the tie.
    GameObject& late = scene.createObject("Late", &root->transform());
    VirtualCamera* d = preset("D", {0, 2, -5}, 40);
    GameObject& c = scene.createObject("C", &late.transform());
    c.addComponent<VirtualCamera>().priority = d->priority;
    late.transform().setSiblingIndex(0);
    a->gameObject().setActive(false);
    late.setActive(false);
    d->gameObject().setActive(false);
    run(kBrainFrame);
    late.setActive(true);
    d->gameObject().setActive(true);
    run(kBrainFrame);
    EXPECT_EQ(brain->liveCamera(), d);
    EXPECT_GT(d->activationStamp(), c.getComponent<VirtualCamera>()->activationStamp());
}

TEST_F(CameraBrainTest, LookInputTurnsAPresetThatTakesIt) {
    a->lookDegreesPerUnit = {100, 100};
    float x = 0.1f;
    brain->inputAxis = [&x](std::string_view axis) { return axis == "Mouse X" ? x : 0.0f; };
    run(kBrainFrame);
    EXPECT_NEAR(a->lookOffset().x, 10.0f, 1e-4f);
    x = 0.0f;
    run(kBrainFrame);
    // Turned 10 degrees to the right about the world's up.
    EXPECT_TRUE(vectorNear(camera->transform().forward(),
                           {std::sin(glm::radians(10.0f)), 0, std::cos(glm::radians(10.0f))}));
    b->lookDegreesPerUnit = {0, 0};
    EXPECT_EQ(b->lookOffset(), Vector2(0, 0));
}

}  // namespace
}  // namespace atelier
