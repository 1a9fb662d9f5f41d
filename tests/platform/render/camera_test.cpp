#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/math/vector_matchers.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"

namespace atelier {
namespace {

using testing::vectorNear;

class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override { Screen::setSize({720, 1280}); }
    void TearDown() override { Screen::reset(); }

    Camera& make(Vector3 position, Vector3 euler, bool orthographic = false) {
        GameObject& object = scene.createObject("Camera");
        object.transform().setPosition(position);
        object.transform().setEulerAngles(euler);
        Camera& camera = object.addComponent<Camera>();
        camera.orthographic = orthographic;
        camera.fieldOfView = 60.0f;
        camera.orthographicSize = 5.0f;
        return camera;
    }

    Scene scene;
};

TEST_F(CameraTest, ScreenPointsStartAtTheBottomLeft) {
    Camera& camera = make({0, 0, 0}, {0, 0, 0});
    // tan(30 deg) * 10 is the half height of the view 10 units away.
    const float halfHeight = std::tan(glm::radians(30.0f)) * 10.0f;
    const float halfWidth = halfHeight * 720.0f / 1280.0f;
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    const Case cases[] = {
        {{0, 0, 10}, {360, 640, 10}},                 // straight ahead: the middle
        {{0, halfHeight, 10}, {360, 1280, 10}},       // up is the top edge
        {{0, -halfHeight, 10}, {360, 0, 10}},         // down the bottom edge (y = 0)
        {{halfWidth, 0, 10}, {720, 640, 10}},         // right is the right edge (+x right)
        {{-halfWidth, -halfHeight, 10}, {0, 0, 10}},  // bottom-left corner is the origin
        {{0, 0, 2.5f}, {360, 640, 2.5f}},             // z is the distance in front
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(vectorNear(camera.worldToScreenPoint(c.world), c.screen, 0.01f))
            << "world " << testing::describe(c.world);
        EXPECT_TRUE(vectorNear(camera.screenToWorldPoint(c.screen), c.world, 1e-3f))
            << "screen " << testing::describe(c.screen);
    }
}

TEST_F(CameraTest, ConversionsRoundTripFromAnyPose) {
    struct Pose {
        Vector3 position;
        Vector3 euler;
        bool orthographic;
    };
    const Pose poses[] = {
        {{0, 101.13f, -0.98f}, {0, 0, 0}, false},
        {{3, 2, -5}, {30, 45, 0}, false},
        {{-1, 4, 2}, {90, 0, 0}, false},  // looking straight down
        {{0, 1, -10}, {10, -20, 5}, true},
    };
    const Vector3 screens[] = {{100, 200, 3}, {360, 640, 0.5f}, {719, 1279, 25}, {0, 0, 1}};
    for (const Pose& pose : poses) {
        Camera& camera = make(pose.position, pose.euler, pose.orthographic);
        for (const Vector3& s : screens) {
            const Vector3 world = camera.screenToWorldPoint(s);
            EXPECT_TRUE(vectorNear(camera.worldToScreenPoint(world), s, 0.02f))
                << testing::describe(pose.euler) << (pose.orthographic ? " ortho" : "");
            // The ray through the pixel passes through that point.
            const Ray ray = camera.screenPointToRay({s.x, s.y});
            const float along = glm::dot(world - ray.origin, ray.direction);
            EXPECT_TRUE(vectorNear(ray.getPoint(along), world, 2e-3f));
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        }
    }
}

TEST_F(CameraTest, RaysStartOnTheNearPlane) {
    Camera& camera = make({0, 0, 0}, {0, 90, 0});  // looking along +x
    camera.nearClipPlane = 0.5f;
    const Ray centre = camera.screenPointToRay({360, 640});
    EXPECT_TRUE(vectorNear(centre.origin, {0.5f, 0, 0}));
    EXPECT_TRUE(vectorNear(centre.direction, {1, 0, 0}));
    // A pixel right of the centre leans towards -z (the camera's right is world -z after turning right).
    const Ray right = camera.screenPointToRay({700, 640});
    EXPECT_LT(right.direction.z, -0.1f);

    Camera& flat = make({0, 0, 0}, {0, 0, 0}, true);
    const Ray parallel = flat.screenPointToRay({0, 0});
    EXPECT_TRUE(vectorNear(parallel.direction, {0, 0, 1}));
    EXPECT_TRUE(vectorNear(parallel.origin, {-5.0f * 720 / 1280, -5, flat.nearClipPlane}, 1e-3f));
}

TEST_F(CameraTest, ProjectionMapsNearAndFarToTheDepthRange) {
    Camera& camera = make({0, 0, 0}, {0, 0, 0});
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 100.0f;
    auto ndcZ = [&camera](float distance) {
        const glm::vec4 clip = camera.viewProjectionMatrix() * glm::vec4(0, 0, distance, 1);
        return clip.z / clip.w;
    };
    EXPECT_NEAR(ndcZ(0.3f), -1.0f, 1e-4f);
    EXPECT_NEAR(ndcZ(100.0f), 1.0f, 1e-4f);
    EXPECT_LT(ndcZ(1.0f), ndcZ(2.0f));  // farther is deeper
    // Behind the camera: the clip w is negative (the point is culled, not drawn mirrored).
    EXPECT_LT((camera.viewProjectionMatrix() * glm::vec4(0, 0, -1, 1)).w, 0.0f);
}

TEST_F(CameraTest, TargetTextureAndViewportRectSetThePixels) {
    Camera& camera = make({0, 0, 0}, {0, 0, 0});
    camera.targetTexture = std::make_shared<RenderTexture>(425, 573);
    EXPECT_EQ(camera.targetSize(), glm::ivec2(425, 573));
    EXPECT_TRUE(vectorNear(camera.worldToScreenPoint({0, 0, 4}), {212.5f, 286.5f, 4}, 0.01f));
    camera.targetTexture.reset();
    camera.rect = {0.5f, 0.0f, 0.5f, 0.5f};  // the bottom-right quarter of the screen
    EXPECT_EQ(camera.pixelRect(), glm::ivec4(360, 0, 360, 640));
    EXPECT_TRUE(vectorNear(camera.worldToScreenPoint({0, 0, 4}), {540, 320, 4}, 0.01f));
    EXPECT_NEAR(camera.aspect(), 360.0f / 640.0f, 1e-6f);
}

TEST_F(CameraTest, ScreenSizeFollowsTheDisplay) {
    Camera& camera = make({0, 0, 0}, {0, 0, 0});
    Screen::setSize({540, 960});
    EXPECT_TRUE(vectorNear(camera.worldToScreenPoint({0, 0, 4}), {270, 480, 4}, 0.01f));
    Screen::setSize({0, 0});  // ignored
    EXPECT_EQ(Screen::size(), glm::ivec2(540, 960));
}

}  // namespace
}  // namespace atelier
