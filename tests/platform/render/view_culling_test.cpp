#include "platform/render/view_culling.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace atelier {
namespace {

// A camera at the origin looking down +z (left-handed, as the game's cameras), 60 degrees high, square.
glm::mat4 cameraViewProjection() {
    return glm::perspectiveLH_NO(glm::radians(60.0f), 1.0f, 0.3f, 100.0f) *
           glm::lookAtLH(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0));
}

TEST(ViewCullingTest, KeepsWhatReachesTheViewAndDropsWhatLiesWhollyOutside) {
    const Bounds unitBox{Vector3(-0.5f), Vector3(0.5f)};
    struct Case {
        const char* what;
        Vector3 at;
        bool outside;
    };
    const Case cases[] = {
        {"straight ahead", {0, 0, 5}, false},
        {"behind the camera", {0, 0, -5}, true},
        {"far below, as a room a hundred units down", {0, -100, 5}, true},
        {"beyond the far plane", {0, 0, 200}, true},
        {"across the left edge", {-3.3f, 0, 5}, false},
        {"just past the right edge", {3.9f, 0, 5}, true},
        {"around the camera itself", {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        const glm::mat4 model = glm::translate(glm::mat4(1.0f), c.at);
        EXPECT_EQ(outsideClipVolume(cameraViewProjection(), model, unitBox), c.outside) << c.what;
    }
}

TEST(ViewCullingTest, MarginKeepsWhatAnOutlineCouldPushIntoView) {
    const Bounds unitBox{Vector3(-0.5f), Vector3(0.5f)};
    // The box reaches 5.5 units deep, where the view is 3.18 to the side; it starts at 3.4.
    const glm::mat4 model = glm::translate(glm::mat4(1.0f), Vector3(3.9f, 0, 5));
    EXPECT_TRUE(outsideClipVolume(cameraViewProjection(), model, unitBox));
    EXPECT_FALSE(outsideClipVolume(cameraViewProjection(), model, unitBox, 0.08f));
}

TEST(ViewCullingTest, ABoxAlongTheViewWithCornersOutsideDifferentSidesIsKept) {
    // A long plank crossing the whole view from left to right: no single side has every corner.
    const Bounds plank{Vector3(-50, -0.1f, -0.1f), Vector3(50, 0.1f, 0.1f)};
    const glm::mat4 model = glm::translate(glm::mat4(1.0f), Vector3(0, 0, 5));
    EXPECT_FALSE(outsideClipVolume(cameraViewProjection(), model, plank));
}

TEST(ViewCullingTest, OrthographicLightVolume) {
    const glm::mat4 light = glm::orthoLH_NO(-2.0f, 2.0f, -2.0f, 2.0f, 0.0f, 10.0f) *
                            glm::lookAtLH(Vector3(0, 10, 0), Vector3(0, 0, 0), Vector3(0, 0, 1));
    const Bounds box{Vector3(-0.5f), Vector3(0.5f)};
    EXPECT_FALSE(outsideClipVolume(light, glm::mat4(1.0f), box));
    EXPECT_TRUE(outsideClipVolume(light, glm::translate(glm::mat4(1.0f), Vector3(4, 0, 0)), box));
    EXPECT_TRUE(outsideClipVolume(light, glm::translate(glm::mat4(1.0f), Vector3(0, 12, 0)), box));  // behind it
}

}  // namespace
}  // namespace atelier
