// The painter's shapes: which side of their edge a point lies on, in the picture's own conventions
// (pixels, y down, angles clockwise from pointing right).
#include "content/sprites/sprite_painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace atelier::content {
namespace {

// A shape is called with a point and gives a signed distance, below zero inside. The table checks
// only the sign; the lines after it check the size.
TEST(SpritePainterShapes, RingsArcsPathsTurnsAndCutsHaveTheirEdgesWhereDescribed) {
    using V = glm::vec2;
    struct Case {
        std::string what;
        Shape shape;
        V point;
        bool inside;
    };
    const V c(50, 50);
    // The widths are not measured alike. A ring or arc of width 4 reaches 2 to each side of its
    // circle, so ring(c, 20, 4) covers radius 18 to 22 and (50, 73), at 23, is out. A path's 3 is
    // its reach to each side: (52, 30) is 2 from the second leg and still in, as is (52, 8), about
    // 2.83 from the corner.
    const std::vector<Case> cases = {
        {"ring: on the circle", ring(c, 20, 4), {70, 50}, true},
        {"ring: its hole", ring(c, 20, 4), c, false},
        {"ring: just past its band", ring(c, 20, 4), {50, 73}, false},
        {"arc 180-360: the top of the circle (y down)", arc(c, 20, 180, 360, 4), {50, 30}, true},
        {"arc 180-360: the bottom is left open", arc(c, 20, 180, 360, 4), {50, 70}, false},
        {"arc: a round end reaches past where it stops", arc(c, 20, 180, 360, 4), {30, 51.5f}, true},
        {"arc: but no further than its width", arc(c, 20, 180, 360, 4), {30, 53}, false},
        {"arc over 0 degrees: 300 to 420 covers pointing right", arc(c, 20, 300, 420, 4), {70, 50}, true},
        {"arc over 0 degrees: and not pointing left", arc(c, 20, 300, 420, 4), {30, 50}, false},
        {"path: along its first leg", path({{10, 10}, {50, 10}, {50, 50}}, 3), {30, 11}, true},
        {"path: along its second leg", path({{10, 10}, {50, 10}, {50, 50}}, 3), {52, 30}, true},
        {"path: round at its corner", path({{10, 10}, {50, 10}, {50, 50}}, 3), {52, 8}, true},
        {"path: not across the corner's inside", path({{10, 10}, {50, 10}, {50, 50}}, 3), {30, 30}, false},
        {"path: nothing without points", path({}, 3), c, false},
        {"turn by 90: right of the pivot goes below it", rotate(circle({80, 50}, 5), c, 90), {50, 80}, true},
        {"turn by 90: and leaves where it was", rotate(circle({80, 50}, 5), c, 90), {80, 50}, false},
        {"turn by -90: right of the pivot goes above it",
         rotate(circle({80, 50}, 5), c, -90),
         {50, 20},
         true},
        {"intersect: in both", intersect(circle(c, 10), roundRect({0, 50}, {100, 100}, 0)), {50, 55}, true},
        {"intersect: in only one",
         intersect(circle(c, 10), roundRect({0, 50}, {100, 100}, 0)),
         {50, 45},
         false},
    };
    // A distance of exactly zero would count as outside.
    for (const Case& k : cases) EXPECT_EQ(k.shape(k.point) < 0.0f, k.inside) << k.what;
    // Distances stay true distances, which soft edges and outlines rely on.
    EXPECT_NEAR(ring(c, 20, 4)({50, 80}), 8.0f, 1e-4f);
    // The point lies 25 below the centre and the ends 20 to either side of it, so the distance is
    // sqrt(1025) - 2, about 30.02. Measuring to the full circle would give 3.
    EXPECT_NEAR(arc(c, 20, 180, 360, 4)({50, 75}), std::sqrt(20.0f * 20.0f + 25.0f * 25.0f) - 2.0f, 1e-3f)
        << "from the nearer end, round the gap";
    // The turned circle is centred on (50, 80), so the point is 10 from its centre and 5 from its
    // edge.
    EXPECT_NEAR(rotate(circle({80, 50}, 5), c, 90)({50, 90}), 5.0f, 1e-4f);
}

}  // namespace
}  // namespace atelier::content
