#include "platform/render/view_rect.h"

#include <gtest/gtest.h>

namespace atelier {
namespace {

TEST(LetterboxTest, LargestCentredPortraitArea) {
    struct Case {
        int width, height;
        ViewRect expected;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},       // exactly 9:16
        {720, 1280, {0, 0, 720, 1280}},     // exactly 9:16
        {540, 1200, {0, 120, 540, 960}},    // taller: bars above and below
        {541, 1200, {0, 119, 541, 961}},    // odd leftover: the extra bar row goes to the top
        {1920, 1080, {656, 0, 607, 1080}},  // landscape: bars left and right (607.5 rounds down)
        {1000, 960, {230, 0, 540, 960}},
        {9, 16, {0, 0, 9, 16}},
        {1, 1, {}},  // not a single whole 9:16 pixel column fits
        {0, 960, {}},
        {540, -5, {}},
    };
    for (const Case& c : cases) {
        const ViewRect view = letterbox(c.width, c.height);
        EXPECT_EQ(view, c.expected) << c.width << " x " << c.height << " gave " << view.x << "," << view.y
                                    << " " << view.width << " x " << view.height;
        if (view.width > 0) {
            EXPECT_LE(view.x + view.width, c.width);
            EXPECT_LE(view.y + view.height, c.height);
        }
    }
}

TEST(ViewPointFromWindowTest, FlipsToBottomLeftAndClampsOverTheBars) {
    const ViewRect view = letterbox(1000, 960);  // {230, 0, 540, 960}
    struct Case {
        glm::vec2 fromTop;
        glm::vec2 expected;
    };
    const Case cases[] = {
        {{230, 0}, {0, 959}},                   // top-left pixel of the view
        {{769, 959}, {539, 0}},                 // bottom-right pixel
        {{500, 100}, {270, 859}},               // inside
        {{10, 500}, {0, 459}},                  // over the left bar
        {{990, -40}, {539, 959}},               // right bar, above the window
        {{400.5f, 20.25f}, {170.5f, 938.75f}},  // sub-pixel mouse positions survive
    };
    for (const Case& c : cases) {
        const glm::vec2 p = viewPointFromWindow(view, 960, c.fromTop);
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.fromTop.x << "," << c.fromTop.y;
        EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.fromTop.x << "," << c.fromTop.y;
    }

    // Bars above and below: the view starts 120 pixels down from the top.
    const ViewRect tall = letterbox(540, 1200);
    const glm::vec2 top = viewPointFromWindow(tall, 1200, {0, 120});
    EXPECT_FLOAT_EQ(top.y, 959);
    const glm::vec2 bottom = viewPointFromWindow(tall, 1200, {0, 1100});
    EXPECT_FLOAT_EQ(bottom.y, 0);

    const glm::vec2 none = viewPointFromWindow(ViewRect{}, 0, {5, 5});
    EXPECT_EQ(none, glm::vec2(0, 0));
}

}  // namespace
}  // namespace atelier
