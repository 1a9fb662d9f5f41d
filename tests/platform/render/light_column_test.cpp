/*
 * Tests the pixel rectangle that bounds the part of a box lying inside a light's column, by
 * sampling points of the box and projecting them independently. Each case builds a light matrix
 * with sunView, turns a caster box into a column with lightRectOf, and passes that column to
 * screenRectInLightColumn with the camera of lookingDown. The column and the light matrix belong
 * together: the same matrix must be used for making the column, for the call and for testing the
 * samples. The result must hold every visible sample and yet stay small, so neither a too tight
 * nor a lazy full-view answer passes.
 */
#include "platform/render/light_column.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace atelier {
namespace {

// A camera 5 up and 5 back looking down at the origin at 45 degrees, 100 x 160 pixels.
glm::mat4 lookingDown() {
    return glm::perspectiveLH_NO(glm::radians(50.0f), 100.0f / 160.0f, 0.3f, 100.0f) *
           glm::lookAtLH(Vector3(0, 5, -5), Vector3(0, 0, 0), Vector3(0, 1, 0));
}
constexpr RectInt kViewport{0, 0, 100, 160};

// A directional light's orthographic view, looking along `direction` at the origin.
glm::mat4 sunView(Vector3 direction) {
    // lookAt needs an up vector that is not parallel to the view, so a light from straight above
    // takes z. The check uses the direction before it is normalised: the slanting {0.5, -1, 0.3}
    // also takes z, while {0.3, -0.4, 1} keeps y.
    const Vector3 up = std::abs(direction.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    // The eye stands 60 units back and the depth runs to 120, which puts the origin midway.
    // Sideways, 12 units map to 1, so 6 units off the axis read as 0.5.
    return glm::orthoLH_NO(-12.0f, 12.0f, -12.0f, 12.0f, 0.0f, 120.0f) *
           glm::lookAtLH(-glm::normalize(direction) * 60.0f, Vector3(0.0f), up);
}

// The turn is applied first and the move second, so the box spins about its own origin and not
// about the world's.
glm::mat4 placed(Vector3 position, float yawDegrees = 0.0f) {
    return glm::rotate(glm::translate(glm::mat4(1.0f), position), glm::radians(yawDegrees), Vector3(0, 1, 0));
}

// All four edges count as inside, so a point exactly on x + width passes.
bool insideRect(const RectInt& rect, glm::vec2 pixel) {
    return pixel.x >= static_cast<float>(rect.x) && pixel.y >= static_cast<float>(rect.y) &&
           pixel.x <= static_cast<float>(rect.x + rect.width) &&
           pixel.y <= static_cast<float>(rect.y + rect.height);
}

TEST(LightColumnTest, TheScreenRectHoldsEveryVisiblePointOfTheBoxInTheColumnAndLittleMore) {
    struct Case {
        const char* what;
        Bounds box;
        glm::mat4 model;
        Vector3 lightDirection;
        Bounds caster;  // a box in the world whose place in the light's picture is the column
        enum { Nothing, Part, Everything } expect;
    };
    const Bounds floor{{-10, -0.1f, -3}, {10, 0, 10}};
    const Bounds block{{0.5f, 0.5f, 1}, {1.5f, 1.5f, 2}};
    const Case cases[] = {
        {"a floor under a block, the light from above", floor, glm::mat4(1.0f), {0, -1, 0}, block, Case::Part},
        {"a floor under a block, the light slanting", floor, glm::mat4(1.0f), {0.5f, -1, 0.3f}, block, Case::Part},
        // No edge of the wall lies in the thin column: only the column's own edges find it.
        {"a thin column through a wide wall", {{-10, 0, -0.1f}, {10, 8, 0.1f}}, placed({0, 0, 3}), {0, 0, 1},
         {{-0.2f, 1.8f, -5}, {0.2f, 2.2f, -4}}, Case::Part},
        {"a turned wall", {{-4, 0, -0.1f}, {4, 6, 0.1f}}, placed({1, 0, 4}, 30.0f), {0.3f, -0.4f, 1},
         {{0, 1, 0}, {1, 2, 1}}, Case::Part},
        {"a box beside the column", {{6, 0, 6}, {8, 1, 8}}, glm::mat4(1.0f), {0, -1, 0}, block, Case::Nothing},
        {"a floor reaching behind the camera", {{-10, -0.1f, -20}, {10, 0, 10}}, glm::mat4(1.0f), {0, -1, 0},
         {{-1, 1, -11}, {1, 2, -4}}, Case::Everything},
    };
    for (const Case& c : cases) {
        const glm::mat4 light = sunView(c.lightDirection);
        // Seen from straight above, the block's x of 0.5 to 1.5 and z of 1 to 2, divided by 12,
        // give a column of about (0.042, 0.083, 0.125, 0.167): the minimum in x and y, the maximum
        // in z and w.
        const LightRect column = lightRectOf(c.caster, glm::mat4(1.0f), light);
        const RectInt rect =
            screenRectInLightColumn(c.box, c.model, column, light, lookingDown(), kViewport);
        // This column crosses the plane through the camera, which meets y = 0 at z = -10 while the
        // caster spans z from -11 to -4. Points there have no usable projection, so the whole
        // viewport is expected and sampling would add nothing.
        if (c.expect == Case::Everything) {
            EXPECT_EQ(rect, kViewport) << c.what;
            continue;
        }
        // Points all through the box: those in the column that the camera sees land in the rect.
        int seen = 0;
        // An even count puts a sample in the middle of each axis. The thin column through the wide
        // wall depends on it: x = 0 at step 12 lies within 0.2 of the axis, whereas 23 steps would
        // come no nearer than 0.43.
        constexpr int kSteps = 24;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
                for (int k = 0; k <= kSteps; ++k) {
                    const Vector3 local = glm::mix(c.box.min, c.box.max, Vector3(i, j, k) / float(kSteps));
                    const glm::vec4 world = c.model * glm::vec4(local, 1.0f);
                    const glm::vec4 l = light * world;
                    // No division by w is needed, because the orthographic light and the
                    // placements used here leave it at 1.
                    if (l.x < column.x || l.x > column.z || l.y < column.y || l.y > column.w) continue;
                    const glm::vec4 clip = lookingDown() * world;
                    // Dividing by a negative w would mirror a point behind the camera into the
                    // view, so this must come before the division.
                    if (clip.w <= 0.0f) continue;
                    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
                    if (glm::any(glm::greaterThan(glm::abs(ndc), glm::vec2(1.0f)))) continue;
                    ++seen;
                    // From -1..1 to pixels: the centre (0, 0) becomes (50, 80). The viewport
                    // starts at 0, 0, so no offset is added.
                    const glm::vec2 pixel = (ndc * 0.5f + 0.5f) * glm::vec2(kViewport.width, kViewport.height);
                    EXPECT_TRUE(insideRect(rect, pixel)) << c.what << ": " << pixel.x << ", " << pixel.y;
                }
            }
        }
        if (c.expect == Case::Nothing) {
            EXPECT_EQ(seen, 0) << c.what;
            EXPECT_TRUE(rect.width == 0 || rect.height == 0) << c.what;
        } else {
            // Without a visible sample the containment check above would pass without having
            // tested anything.
            EXPECT_GT(seen, 0) << c.what << ": the case shows nothing of the column";
            EXPECT_LT(rect.width * rect.height, kViewport.width * kViewport.height / 3) << c.what << ": far more than the column";
        }
    }
}

TEST(LightColumnTest, AnEmptyColumnOrAFlattenedBoxNeedNoGuessing) {
    const glm::mat4 light = sunView({0, -1, 0});
    const Bounds box{{-1, 0, 0}, {1, 1, 2}};
    // An empty column must win over the box, which by itself is in plain view.
    const RectInt none = screenRectInLightColumn(box, glm::mat4(1.0f), kNoLightRect, light,
                                                    lookingDown(), kViewport);
    EXPECT_TRUE(none.width == 0 || none.height == 0);
    // A box scaled flat along the light has no inverse placement: the whole view is kept.
    const glm::mat4 flat = glm::scale(glm::mat4(1.0f), Vector3(1, 0, 1));
    EXPECT_EQ(screenRectInLightColumn(box, flat, LightRect(-1, -1, 1, 1), light, lookingDown(), kViewport),
              kViewport);
    // kNoLightRect is the neutral start for a union: joined with itself it stays empty, and joined
    // with a real rectangle it leaves that one unchanged.
    EXPECT_TRUE(isEmpty(united(kNoLightRect, kNoLightRect)));
    EXPECT_EQ(united(kNoLightRect, LightRect(0, 0, 1, 1)), LightRect(0, 0, 1, 1));
}

}  // namespace
}  // namespace atelier
