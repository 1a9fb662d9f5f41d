/*
 * Checks the named colours, the conversion from bytes and the clamped blend between two colours.
 */
#include "platform/math/color.h"

#include <gtest/gtest.h>

namespace atelier {
namespace {

TEST(ColorValueTest, ConstantsAndBytes) {
    EXPECT_EQ(Color{}, Color::white());
    EXPECT_EQ(Color::black(), (Color{0, 0, 0, 1}));
    EXPECT_EQ(Color::clear(), (Color{0, 0, 0, 0}));
    // Bytes are divided by 255, so 51 becomes 0.2, and alpha is opaque when left out.
    EXPECT_EQ(Color::fromBytes(255, 0, 51), (Color{1, 0, 0.2f, 1}));
    EXPECT_EQ(Color::fromBytes(0, 255, 0, 0).a, 0.0f);
    EXPECT_EQ(Color::white().withAlpha(0.5f), (Color{1, 1, 1, 0.5f}));
}

TEST(ColorValueTest, LerpClampsT) {
    const Color from{0, 0, 0, 0};
    const Color to{1, 0.5f, 0.25f, 1};
    EXPECT_EQ(lerp(from, to, 0.5f), (Color{0.5f, 0.25f, 0.125f, 0.5f}));
    // A t of -2 acts as 0 and one of 7 as 1; unclamped, 7 would give a red of 7.
    EXPECT_EQ(lerp(from, to, -2.0f), from);
    EXPECT_EQ(Color::lerp(from, to, 7.0f), to);
}

}  // namespace
}  // namespace atelier
