// Painting in 3D: dabs cross seams, counters follow every write, padding keeps island edges clean, strokes
// are joined and a dab costs its area.
#include "platform/painting/paintable_texture.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/painting/blend_mode.h"
#include "platform/painting/painting_fixtures.h"

namespace atelier {
namespace {

using testing::texelAtUv;
using testing::twoIslandStrip;

const Color kPaintRed = Color::fromBytes(230, 30, 40);

TEST(PaintableTexture, ADabOnTheSeamPaintsBothIslands) {
    auto mesh = twoIslandStrip();
    PaintableTexture paintable(*mesh, std::make_shared<Texture>(128, 128, Color::white()));
    paintable.paint({{1.0f, 0.5f, 0.0f}, 0.15f, 1.0f, 1.0f}, PaintBlend::colourOf(kPaintRed));
    const Texture& t = paintable.texture();
    // Just left of the seam lies at the right edge of the first island, just right of it at the left edge
    // of the second: both red, although they are far apart in the texture.
    EXPECT_EQ(texelAtUv(t, 0.44f, 0.5f), kPaintRed);
    EXPECT_EQ(texelAtUv(t, 0.56f, 0.5f), kPaintRed);
    // Between the islands and far from the dab nothing changed.
    EXPECT_EQ(texelAtUv(t, 0.5f, 0.5f), Color::white());
    EXPECT_EQ(texelAtUv(t, 0.1f, 0.5f), Color::white());
    EXPECT_EQ(texelAtUv(t, 0.9f, 0.5f), Color::white());
}

TEST(PaintableTexture, PaddingAroundIslandsIsPaintedButNotCounted) {
    auto mesh = twoIslandStrip();
    PaintableTexture paintable(*mesh, std::make_shared<Texture>(100, 100, Color::white()), 3);
    auto counter = paintable.addChangeCounter();
    const auto& mask = paintable.surface().mask();
    // The first island covers texel columns 5..44; columns 2..4 and 45..47 are its padding; 49 is clear.
    EXPECT_EQ(mask[50 * 100 + 10], 1);
    EXPECT_EQ(mask[50 * 100 + 3], 2);
    EXPECT_EQ(mask[50 * 100 + 1], 0);
    EXPECT_EQ(mask[50 * 100 + 49], 0);
    paintable.paint({{0.0f, 0.5f, 0.0f}, 0.2f, 1.0f, 1.0f}, PaintBlend::colourOf(kPaintRed));
    // The island's left edge and the padding beyond it are red, so filtering shows no white rim.
    EXPECT_EQ(paintable.texture().getPixel(5, 50), kPaintRed);
    EXPECT_EQ(paintable.texture().getPixel(3, 50), kPaintRed);
    EXPECT_EQ(paintable.texture().getPixel(2, 50), kPaintRed);
    EXPECT_EQ(paintable.texture().getPixel(1, 50), Color::white());
    // Only island texels count.
    EXPECT_EQ(counter->countedTexels(), paintable.surface().coveredCount());
    EXPECT_EQ(counter->recountEqual(paintable.texture().pixels()), counter->equalCount());
}

struct CounterCase {
    float radius;
    float hardness;
    BlendMode mode;
};

class CounterAgreesWithRecount : public ::testing::TestWithParam<CounterCase> {};

TEST_P(CounterAgreesWithRecount, AfterRandomStrokes) {
    const CounterCase c = GetParam();
    // With a second counter beside it the change counter follows each write; alone, it follows the runs
    // of texels the dab noted, after the dab. Both must agree with a recount.
    for (const bool alongsideChannel : {true, false}) {
        SCOPED_TRACE(alongsideChannel ? "beside a channel counter" : "alone");
        auto mesh = twoIslandStrip();
        auto texture = std::make_shared<Texture>(128, 128, Color::fromBytes(200, 190, 180, 255));
        PaintableTexture paintable(*mesh, texture);
        auto counter = paintable.addChangeCounter();
        auto alpha = alongsideChannel ? paintable.addChannelCounter(3) : nullptr;
        auto pattern = std::make_shared<Texture>(8, 8, Color::white());
        for (int i = 0; i < 8; ++i) pattern->setPixel(i, i, Color::fromBytes(10, 20, 200));
        PaintBlend blend = c.mode == BlendMode::ReplacePattern ? PaintBlend::patternOf(pattern)
                                                               : PaintBlend::colourOf(kPaintRed);
        blend.mode = c.mode;
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(-0.2f, 2.2f), y(-0.2f, 1.2f), opacity(0.1f, 1.0f);
        BrushStroke stroke;
        for (int i = 0; i < 200; ++i) {
            if (i % 20 == 0) stroke.lift();
            stroke.to(paintable, {{x(random), y(random), 0.0f}, c.radius, c.hardness, opacity(random)},
                      blend);
            if (i % 50 == 49) {
                ASSERT_EQ(counter->equalCount(), counter->recountEqual(texture->pixels()))
                    << "after dab " << i;
            }
        }
        EXPECT_LT(counter->ratio(), 1.0f);
        double sum = 0.0;
        for (std::size_t t = 0; t < paintable.surface().mask().size(); ++t)
            if (paintable.surface().mask()[t] == 1) sum += texture->pixels()[t * 4 + 3];
        if (alpha) {
            EXPECT_NEAR(alpha->mean(), sum / (255.0 * counter->countedTexels()), 1e-4);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BrushesAndBlends, CounterAgreesWithRecount,
                         ::testing::Values(CounterCase{0.05f, 1.0f, BlendMode::Colour},
                                           CounterCase{0.2f, 0.3f, BlendMode::Colour},
                                           CounterCase{0.5f, 0.0f, BlendMode::Colour},
                                           CounterCase{0.15f, 0.6f, BlendMode::ReplacePattern},
                                           CounterCase{0.15f, 0.6f, BlendMode::AlphaErase},
                                           CounterCase{0.3f, 0.6f, BlendMode::NormalSmooth}));

TEST(PaintableTexture, RepaintingTheReferenceColourCountsTexelsAsEqualAgain) {
    auto mesh = twoIslandStrip();
    PaintableTexture paintable(*mesh, std::make_shared<Texture>(64, 64, Color::white()));
    auto counter = paintable.addChangeCounter();
    paintable.paint({{0.5f, 0.5f, 0.0f}, 0.3f, 1.0f, 1.0f}, PaintBlend::colourOf(kPaintRed));
    EXPECT_LT(counter->ratio(), 0.9f);
    paintable.paint({{0.5f, 0.5f, 0.0f}, 0.5f, 1.0f, 1.0f}, PaintBlend::colourOf(Color::white()));
    EXPECT_FLOAT_EQ(counter->ratio(), 1.0f);
}

TEST(BrushStroke, AFastDragLeavesALineNotDots) {
    auto mesh = twoIslandStrip();
    PaintableTexture paintable(*mesh, std::make_shared<Texture>(200, 100, Color::white()));
    BrushStroke stroke;
    stroke.to(paintable, {{0.1f, 0.5f, 0.0f}, 0.05f, 1.0f, 1.0f}, PaintBlend::colourOf(kPaintRed));
    const int dabs =
        stroke.to(paintable, {{1.9f, 0.5f, 0.0f}, 0.05f, 1.0f, 1.0f}, PaintBlend::colourOf(kPaintRed));
    EXPECT_GT(dabs, 100);
    // Every island texel on the line between the two points is painted.
    for (float u = 0.07f; u < 0.44f; u += 0.005f)
        ASSERT_EQ(texelAtUv(paintable.texture(), u, 0.5f), kPaintRed) << u;
    for (float u = 0.56f; u < 0.93f; u += 0.005f)
        ASSERT_EQ(texelAtUv(paintable.texture(), u, 0.5f), kPaintRed) << u;
    // A lifted finger starts anew: no line joins the next point to the last.
    stroke.lift();
    stroke.to(paintable, {{0.1f, 0.9f, 0.0f}, 0.05f, 1.0f, 1.0f}, PaintBlend::colourOf(kPaintRed));
    EXPECT_EQ(texelAtUv(paintable.texture(), 0.25f, 0.85f), Color::white());
}

TEST(PaintableTexture, ADabWritesItsAreaAndMarksOnlyItsRectangle) {
    auto mesh = twoIslandStrip();
    for (int size : {128, 512}) {
        PaintableTexture paintable(*mesh, std::make_shared<Texture>(size, size, Color::white()));
        paintable.texture().takeDirtyRect();
        const std::size_t written =
            paintable.paint({{0.5f, 0.5f, 0.0f}, 0.1f, 1.0f, 1.0f}, PaintBlend::colourOf(kPaintRed));
        // A disc of radius 0.1 on a square of side 1 that holds 0.4 x 0.9 of the texture.
        const double expected = 3.14159 * 0.01 * (0.4 * size) * (0.9 * size);
        EXPECT_NEAR(static_cast<double>(written), expected, expected * 0.1) << size;
        const auto dirty = paintable.texture().dirtyRect();
        ASSERT_TRUE(dirty.has_value());
        EXPECT_LT(dirty->width, size / 5);
        // Far from the surface nothing is written.
        EXPECT_EQ(paintable.paint({{0.5f, 0.5f, 1.0f}, 0.1f, 1.0f, 1.0f}, PaintBlend::colourOf(kPaintRed)),
                  0u);
    }
}

}  // namespace
}  // namespace atelier

namespace atelier {
namespace {

// A texture with one change counter and nothing else (what the painting steps use, and what a dab follows
// in one pass after it): after random strokes of colours near and far from the reference, its figure is
// the number of covered texels no channel of which lies further from the start than the threshold, for
// thresholds from exact equality to anything goes.
class LoneCounterAgreesWithNaiveCount : public ::testing::TestWithParam<int> {};

TEST_P(LoneCounterAgreesWithNaiveCount, AfterRandomStrokes) {
    const int threshold = GetParam();
    auto mesh = twoIslandStrip();
    auto texture = std::make_shared<Texture>(128, 128, Color::fromBytes(200, 190, 180, 255));
    PaintableTexture paintable(*mesh, texture);
    auto counter = paintable.addChangeCounter(std::nullopt, threshold);
    const std::vector<std::uint8_t> start = texture->pixels();
    auto naive = [&] {
        std::size_t equal = 0;
        const std::vector<std::uint8_t>& now = texture->pixels();
        for (std::size_t t = 0; t < paintable.surface().mask().size(); ++t) {
            if (paintable.surface().mask()[t] != 1) continue;
            bool near = true;
            for (int k = 0; k < 4; ++k)
                near = near && std::abs(int(now[t * 4 + k]) - int(start[t * 4 + k])) <= threshold;
            equal += near;
        }
        return equal;
    };
    const PaintBlend blends[3] = {PaintBlend::colourOf(kPaintRed),
                                  PaintBlend::colourOf(Color::fromBytes(203, 188, 181)),   // near the start
                                  PaintBlend::colourOf(Color::fromBytes(200, 190, 180))};  // the start itself
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(-0.2f, 2.2f), y(-0.2f, 1.2f), opacity(0.05f, 1.0f),
        radius(0.03f, 0.4f);
    BrushStroke stroke;
    for (int i = 0; i < 240; ++i) {
        if (i % 12 == 0) stroke.lift();
        stroke.to(paintable, {{x(random), y(random), 0.0f}, radius(random), 0.5f, opacity(random)},
                  blends[(i / 12) % 3]);
        if (i % 40 == 39) {
            ASSERT_EQ(counter->equalCount(), naive()) << "after dab " << i;
            ASSERT_EQ(counter->equalCount(), counter->recountEqual(texture->pixels()));
        }
    }
    if (threshold < 255) {
        EXPECT_LT(counter->ratio(), 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Thresholds, LoneCounterAgreesWithNaiveCount, ::testing::Values(0, 1, 4, 60, 255));

}  // namespace
}  // namespace atelier
