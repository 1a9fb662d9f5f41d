/*
 * Checks the pixels a headless display gives back, on every render path and between GL and the
 * CPU. The parameterised tests open a display for the path under test, draw a list of flat
 * rectangles given in canvas units, read the picture back and probe single pixels from the
 * bottom-left. The plain tests cover what lies around that: the state before the first frame, two
 * displays alive at once, rejected sizes and extreme input.
 */
#include "platform/headless/headless_display.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/headless/gl_driver_pin.h"
#include "platform/render/software_overlay.h"

namespace atelier {
namespace {

using Rgb = std::array<int, 3>;

// Pixel at (x, y) counted from the bottom-left, as the game places things.
Rgb rgbAt(const PixelImage& image, int x, int y) {
    // The picture's first row is the top of the screen, so y is flipped: in a picture 1280 high, y
    // = 0 reads row 1279.
    const std::size_t i = (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

::testing::AssertionResult near(const Rgb& actual, const Rgb& expected, int tolerance = 2) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(actual[c] - expected[c]) > tolerance) {
            return ::testing::AssertionFailure()
                   << "got (" << actual[0] << "," << actual[1] << "," << actual[2] << ") expected ("
                   << expected[0] << "," << expected[1] << "," << expected[2] << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

const Color kBackground{0.2f, 0.4f, 0.6f, 1.0f};
// The background as bytes: 0.2, 0.4 and 0.6 times 255.
const Rgb kBackgroundRgb{51, 102, 153};
const Rgb kRed{255, 0, 0};
const Rgb kGreen{0, 255, 0};

// Rectangles are x, y, width and height on a 720 x 1280 canvas whose origin is the bottom-left
// corner. The probes below depend on these exact edges.
DrawList cornersAndGlass() {
    DrawList list;
    list.add(0, 0, 100, 100, {1, 0, 0, 1});         // bottom-left corner
    list.add(620, 1180, 100, 100, {0, 1, 0, 1});    // top-right corner
    list.add(300, 600, 200, 200, {0, 0, 1, 0.5f});  // half-transparent blue over the background
    list.add(300, 600, 200, 200, {1, 1, 1, 0.0f});  // invisible: changes nothing
    list.add(-50, 400, 100, 20, {1, 0, 0, 1});      // partly off the left edge
    return list;
}

// One render path to test, with the name used in test names and skip messages.
struct PathCase {
    HeadlessRenderPath path;
    const char* name;
};

class HeadlessDisplayPathTest : public ::testing::TestWithParam<PathCase> {
  protected:
    // A display on the requested path, or a skip when this machine can't give that path.
    std::unique_ptr<HeadlessDisplay> open(glm::ivec2 size) {
        pinGlDriverForLeakChecks();
        auto display = std::make_unique<HeadlessDisplay>(size, GetParam().path);
        // Drawing a frame makes the display choose its path; until then the name is "none" and a
        // fallback would go unnoticed.
        display->drawFrame(Color::black(), {});
        const std::string used = display->renderPathName();
        // Auto counts as a GL path here too, so a fallback to the CPU gives null and the caller
        // skips. Otherwise the software path would be tested again under another name.
        if (GetParam().path != HeadlessRenderPath::Software && used == "software") return nullptr;
        return display;
    }
};

TEST_P(HeadlessDisplayPathTest, ReferenceSizeProbes) {
    auto display = open({720, 1280});
    if (!display) GTEST_SKIP() << GetParam().name << " is not available here";
    display->drawFrame(kBackground, cornersAndGlass());
    const PixelImage image = display->readPixels();
    ASSERT_EQ(image.width, 720);
    ASSERT_EQ(image.height, 1280);
    ASSERT_EQ(image.rgba.size(), 720u * 1280u * 4u);

    EXPECT_TRUE(near(rgbAt(image, 50, 50), kRed));  // canvas origin lands in the bottom rows of the picture
    // The red square covers pixels 0 to 99, so 99 is the last red one and 100, probed next, is
    // already background.
    EXPECT_TRUE(near(rgbAt(image, 99, 99), kRed));
    EXPECT_TRUE(near(rgbAt(image, 100, 50), kBackgroundRgb));
    EXPECT_TRUE(near(rgbAt(image, 50, 100), kBackgroundRgb));
    EXPECT_TRUE(near(rgbAt(image, 670, 1230), kGreen));
    // The top-left corner must stay empty: a picture mirrored sideways would show green here.
    EXPECT_TRUE(near(rgbAt(image, 50, 1230), kBackgroundRgb));
    // Half blue over the background: red 51 / 2 is about 26, green 102 / 2 = 51, blue (153 + 255)
    // / 2 = 204. The invisible white rectangle on top must not lighten it.
    EXPECT_TRUE(near(rgbAt(image, 400, 700), {26, 51, 204}));
    // The rectangle runs from -50 to 50, so it is cut at the screen edge: x = 10 is red and x = 60
    // lies beyond its end.
    EXPECT_TRUE(near(rgbAt(image, 10, 410), kRed));
    EXPECT_TRUE(near(rgbAt(image, 60, 410), kBackgroundRgb));
    // Read straight from the picture's first row: that is the top of the screen.
    EXPECT_EQ(image.rgba[(0 * 720 + 700) * 4 + 1], 255);
}

TEST_P(HeadlessDisplayPathTest, SmallerViewsScaleByWidth) {
    struct Probe {
        int x, y;
        Rgb expected;
    };
    struct SizeCase {
        glm::ivec2 size;
        DrawList list;
        std::vector<Probe> probes;
    };
    DrawList quarter;  // the bottom-left quarter of the canvas
    quarter.add(0, 0, 360, 640, {1, 0, 0, 1});
    // At 180 x 320 one unit is a quarter of a pixel. The 100-unit red square shrinks to 25 pixels,
    // so 12 is inside and 30 outside, and the green one starts at (155, 295).
    const std::vector<SizeCase> cases = {
        {{180, 320}, cornersAndGlass(), {{12, 12, kRed}, {30, 12, kBackgroundRgb}, {170, 310, kGreen}}},
        // Square view: one unit is 100/720 px on both axes, so the quarter is 50 x 88.9 px, not stretched.
        {{100, 100},
         quarter,
         {{49, 10, kRed}, {50, 10, kBackgroundRgb}, {25, 88, kRed}, {25, 89, kBackgroundRgb}}},
    };
    for (const SizeCase& c : cases) {
        auto display = open(c.size);
        if (!display) GTEST_SKIP() << GetParam().name << " is not available here";
        EXPECT_EQ(display->viewSize(), c.size);
        display->drawFrame(kBackground, c.list);
        const PixelImage image = display->readPixels();
        ASSERT_EQ(image.width, c.size.x);
        ASSERT_EQ(image.height, c.size.y);
        for (const Probe& p : c.probes) {
            EXPECT_TRUE(near(rgbAt(image, p.x, p.y), p.expected))
                << c.size.x << " x " << c.size.y << " at " << p.x << "," << p.y;
        }
    }
}

TEST_P(HeadlessDisplayPathTest, EachFrameReplacesTheLast) {
    auto display = open({72, 128});
    if (!display) GTEST_SKIP() << GetParam().name << " is not available here";
    display->drawFrame(kBackground, cornersAndGlass());
    // The first frame's red square covers 10 x 10 pixels at this size. Had anything of it
    // survived, the probe at (2, 2) would read red instead of yellow.
    display->drawFrame({1, 1, 0, 1}, {});
    // Presenting before the read checks that the finished picture can still be read afterwards.
    display->present();
    const PixelImage image = display->readPixels();
    EXPECT_TRUE(near(rgbAt(image, 2, 2), {255, 255, 0}));
}

INSTANTIATE_TEST_SUITE_P(Paths, HeadlessDisplayPathTest,
                         ::testing::Values(PathCase{HeadlessRenderPath::Auto, "Auto"},
                                           PathCase{HeadlessRenderPath::EglSurfaceless, "EglSurfaceless"},
                                           PathCase{HeadlessRenderPath::SdlOffscreen, "SdlOffscreen"},
                                           PathCase{HeadlessRenderPath::Software, "Software"}),
                         [](const ::testing::TestParamInfo<PathCase>& test) {
                             // Names the instances by path, as in ReferenceSizeProbes/Software,
                             // instead of by index.
                             return std::string(test.param.name);
                         });

TEST(HeadlessDisplayTest, NoGlUntilTheFirstFrameAndBlackBeforeIt) {
    HeadlessDisplay display;
    EXPECT_EQ(display.viewSize(), glm::ivec2(720, 1280));
    EXPECT_EQ(display.renderPathName(), "none");
    // Reading before any frame still gives a full-size picture, all black at the probed pixel.
    const PixelImage image = display.readPixels();
    EXPECT_EQ(display.renderPathName(), "none");  // reading an undrawn frame doesn't start GL either
    ASSERT_EQ(image.width, 720);
    EXPECT_TRUE(near(rgbAt(image, 360, 640), {0, 0, 0}, 0));
    display.drawFrame(kBackground, {});
    EXPECT_NE(display.renderPathName(), "none");
}

TEST(HeadlessDisplayTest, AutoUsesGlOnThisMachine) {
    // The game's screenshots are meant to be real GL pixels; the CPU path is only a safety net.
    HeadlessDisplay display({16, 16});
    display.drawFrame(kBackground, {});
    // Unlike the tests that skip without GL, this one fails when the display falls back to the
    // CPU.
    EXPECT_NE(display.renderPathName(), "software");
}

TEST(HeadlessDisplayTest, SoftwareFramesMatchGlPixelForPixel) {
    // At 123 pixels for 720 units one unit is about 0.17 pixels, so the rectangle edges fall
    // between pixel borders.
    HeadlessDisplay gl({123, 219});
    HeadlessDisplay cpu({123, 219}, HeadlessRenderPath::Software);
    DrawList list;
    // Fractional edges everywhere, overlapping translucent layers.
    for (int i = 0; i < 12; ++i) {
        // Alpha climbs from 0.35 to 0.9 and each rectangle overlaps the next, so blending order
        // matters. At i = 11 red is 1.1, so both paths must also agree on a channel above 1.
        const float f = static_cast<float>(i);
        list.add(13.3f + f * 47.1f, 7.7f + f * 93.9f, 211.37f - f * 5.3f, 317.9f + f * 11.1f,
                 {0.1f * f, 1.0f - 0.07f * f, 0.5f, 0.35f + 0.05f * f});
    }
    gl.drawFrame(kBackground, list);
    cpu.drawFrame(kBackground, list);
    // After a fallback both displays would be drawing on the CPU, and the comparison would prove
    // nothing about GL.
    if (gl.renderPathName() == "software") GTEST_SKIP() << "no GL here";
    const PixelImage a = gl.readPixels();
    const PixelImage b = cpu.readPixels();
    ASSERT_EQ(a.rgba.size(), b.rgba.size());
    int mismatches = 0;
    // Stops after five mismatches; a wholly different picture would otherwise report up to 26937
    // pixels.
    for (int y = 0; y < a.height && mismatches < 5; ++y) {
        for (int x = 0; x < a.width && mismatches < 5; ++x) {
            // Rounding may differ between GL and the CPU, so up to 3 levels per channel are
            // accepted.
            const auto result = near(rgbAt(a, x, y), rgbAt(b, x, y), 3);
            if (!result) {
                ++mismatches;
                ADD_FAILURE() << "pixel " << x << "," << y << ": GL vs CPU " << result.message();
            }
        }
    }
}

TEST(HeadlessDisplayTest, DisplaysLiveSideBySide) {
    auto first = std::make_unique<HeadlessDisplay>(glm::ivec2{36, 64});
    HeadlessDisplay second({36, 64});
    first->drawFrame({1, 0, 0, 1}, {});
    // Both displays draw before either is read, so the first must have kept its own picture.
    second.drawFrame({0, 0, 1, 1}, {});
    EXPECT_TRUE(near(rgbAt(first->readPixels(), 1, 1), kRed));
    first.reset();  // must not take the other display's context with it
    second.drawFrame({0, 1, 0, 1}, {});
    EXPECT_TRUE(near(rgbAt(second.readPixels(), 1, 1), kGreen));
    // On the CPU path there would be no GL contexts to keep apart, so a fallback counts as a
    // failure.
    EXPECT_NE(second.renderPathName(), "software");
}

TEST(HeadlessDisplayTest, RejectsUnusableSizes) {
    // A zero width, a negative height and a width that is too large; the constructor itself must
    // throw, before any frame is drawn.
    for (const glm::ivec2 size : {glm::ivec2{0, 1280}, glm::ivec2{720, -1}, glm::ivec2{20000, 20}}) {
        // The variable needs its name: HeadlessDisplay(size); alone would declare a new default
        // display called size and never test the value.
        EXPECT_THROW(HeadlessDisplay display(size), std::invalid_argument) << size.x << " x " << size.y;
    }
}

TEST(HeadlessDisplayTest, OutOfRangeColoursAndDegenerateRectsAreHarmless) {
    HeadlessDisplay display({72, 128}, HeadlessRenderPath::Software);
    DrawList list;
    list.add(0, 0, 720, 1280, {2.0f, -1.0f, 0.5f, 1.0f});  // clamped to (1, 0, 0.5)
    list.add(10, 10, -50, 30, {0, 1, 0, 1});               // negative width: nothing
    // Its extent is far beyond the range of int, while its zero alpha means it must leave the
    // colour alone.
    list.add(0, 0, 1e30f, 1e30f, {0, 0, 0, 0.0f});
    display.drawFrame(kBackground, list);
    // Blue is 0.5 * 255 = 127.5, so a tolerance of 1 accepts rounding either way.
    EXPECT_TRUE(near(rgbAt(display.readPixels(), 5, 5), {255, 0, 128}, 1));
}

}  // namespace
}  // namespace atelier
