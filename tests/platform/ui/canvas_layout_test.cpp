// The reference canvas on several screens, and rectangles anchored to it.
#include <gtest/gtest.h>

#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "ui_test_support.h"

namespace atelier::testing {
namespace {

struct ScreenCase {
    glm::vec2 screen;
    float scale;
    glm::vec2 canvas;
};

TEST(CanvasScalerTest, ExpandMatchesTheWidthOnPortraitScreensAndKeepsTheWholeCanvasOnWideOnes) {
    const CanvasScaling scaling;  // 720 x 1280, Expand
    for (const ScreenCase& c : {
             ScreenCase{{720, 1280}, 1.0f, {720, 1280}}, ScreenCase{{540, 960}, 0.75f, {720, 1280}},
             ScreenCase{{1080, 2340}, 1.5f, {720, 1560}},   // a tall phone: the canvas grows taller
             ScreenCase{{1280, 1280}, 1.0f, {1280, 1280}},  // wider than 9:16: the height limits
             ScreenCase{{0, 0}, 1.0f, {720, 1280}},         // no area: the reference canvas
         }) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << " x " << c.screen.y);
        EXPECT_FLOAT_EQ(canvasScaleFactor(scaling, c.screen), c.scale);
        EXPECT_NEAR(canvasSize(scaling, c.screen).x, c.canvas.x, 1e-3f);
        EXPECT_NEAR(canvasSize(scaling, c.screen).y, c.canvas.y, 1e-3f);
    }
}

// Where a rectangle's corners land on the screen, in pixels.
UIRect screenRect(const UICanvas& canvas, const RectTransform& rect) {
    glm::vec3 corners[4];
    rect.getWorldCorners(corners);
    const glm::vec2 lo = canvas.worldToScreenPoint(corners[0]);
    const glm::vec2 hi = canvas.worldToScreenPoint(corners[2]);
    return {lo, hi - lo};
}

TEST(RectTransformTest, AnchoredElementsKeepTheirPlaceOnEveryScreen) {
    UiRig rig;
    RectTransform* corner = nullptr;
    RectTransform* bar = nullptr;
    rig.registerPanel("P", [&](UIPanel& panel) {
        // A 100 x 100 button 20 units in from the top-right corner, and a bar across the bottom.
        GameObject& a = createUiObject(*panel.root(), "Corner");
        corner = &placeUi(a, {1.0f, 1.0f}, {100, 100}, {-70, -70});
        GameObject& b = createUiObject(*panel.root(), "Bar");
        bar = b.getComponent<RectTransform>();
        bar->anchorMin = {0.0f, 0.0f};
        bar->anchorMax = {1.0f, 0.0f};
        bar->pivot = {0.5f, 0.0f};
        bar->sizeDelta = {-40.0f, 80.0f};
        bar->setAnchoredPosition({0.0f, 10.0f});
    });
    rig.panels().open("P", UILevel::Common);
    for (const glm::ivec2 screen : {glm::ivec2(720, 1280), glm::ivec2(540, 960), glm::ivec2(1080, 2340)}) {
        SCOPED_TRACE(::testing::Message() << screen.x << " x " << screen.y);
        rig.panels().setScreenSize(screen);
        const float unit = static_cast<float>(screen.x) / 720.0f;
        const UIRect c = screenRect(rig.panels().canvas(), *corner);
        EXPECT_NEAR(c.max().x, screen.x - 20 * unit, 0.01f);
        EXPECT_NEAR(c.max().y, screen.y - 20 * unit, 0.01f);
        EXPECT_NEAR(c.size.x, 100 * unit, 0.01f);
        const UIRect b = screenRect(rig.panels().canvas(), *bar);
        EXPECT_NEAR(b.min.x, 20 * unit, 0.01f);
        EXPECT_NEAR(b.size.x, screen.x - 40 * unit, 0.01f);
        EXPECT_NEAR(b.min.y, 10 * unit, 0.01f);
        EXPECT_EQ(corner->anchoredPosition(), glm::vec2(-70, -70));
    }
}

TEST(RectTransformTest, MovingTheTransformMovesTheElementAndWorldPointsRoundTrip) {
    UiRig rig;
    RectTransform* rect = nullptr;
    rig.registerPanel("P", [&](UIPanel& panel) {
        rect = &placeUi(createUiObject(*panel.root(), "E"), {0.5f, 0.5f}, {50, 50});
    });
    rig.panels().open("P", UILevel::Common);
    // The canvas centre is the UI root's world position.
    EXPECT_EQ(rect->transform().position(), Vector3(-100, -100, 0));
    EXPECT_EQ(rig.panels().canvas().worldToScreenPoint(rect->transform().position()), glm::vec2(360, 640));
    // A tween writes local positions: the anchored position follows.
    rect->transform().setLocalPosition({30, -40, 0});
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(30, -40));
    const Vector3 world = rig.panels().canvas().screenToWorldPoint({100, 200});
    EXPECT_NEAR(rig.panels().canvas().worldToScreenPoint(world).x, 100, 1e-3f);
    EXPECT_NEAR(rig.panels().canvas().worldToScreenPoint(world).y, 200, 1e-3f);
    // Scaled up twice, a point 10 px right of the centre is 5 units right in the element's space.
    rect->transform().setLocalScale({2, 2, 1});
    const glm::vec2 centre = rig.panels().canvas().worldToScreenPoint(rect->transform().position());
    const auto local =
        rig.panels().canvas().screenPointToLocalPointInRectangle(*rect, centre + glm::vec2(10, 0));
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 5.0f, 1e-3f);
    rect->transform().setLocalScale({0, 0, 0});
    EXPECT_FALSE(rig.panels().canvas().screenPointToLocalPointInRectangle(*rect, centre));
}

}  // namespace
}  // namespace atelier::testing
