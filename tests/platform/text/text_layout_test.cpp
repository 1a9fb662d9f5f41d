// The game's font lays out and draws Chinese text.
#include <gtest/gtest.h>

#include "../ui/ui_test_support.h"
#include "platform/render/software_overlay.h"
#include "platform/text/font.h"
#include "platform/text/text_layout.h"
#include "platform/ui/text.h"

namespace atelier::testing {
namespace {

// Each byte that can't be part of a valid character becomes its own U+FFFD, so the result shows
// how many bytes were bad: the two bytes left of a three-byte character give two, the three-byte
// surrogate gives three.
TEST(TextLayoutTest, DecodesUtf8AndReplacesMalformedBytes) {
    EXPECT_EQ(decodeUtf8("开a"), (std::u32string{U'开', U'a'}));
    EXPECT_EQ(decodeUtf8("\xE5\xBC"), (std::u32string{0xFFFD, 0xFFFD}));              // cut short
    EXPECT_EQ(decodeUtf8("\xC0\x80"), (std::u32string{0xFFFD, 0xFFFD}));              // overlong
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD}));  // a surrogate
}

// The string holds no spaces, so a line break has to fall between two characters. Four characters
// take about 160 of the 170 units and a fifth would need about 200, which splits the seven into
// two lines.
TEST(TextLayoutTest, ChineseWrapsBetweenCharactersAndAlignmentPlacesTheBlock) {
    Font* font = gameFont();
    ASSERT_NE(font, nullptr) << "the CJK font must be installed";
    for (char32_t c : std::u32string(U"声音震动设置关卡完成")) EXPECT_TRUE(font->hasGlyph(c));

    TextLayoutSettings settings;
    settings.fontSize = 40;
    settings.wrap = true;
    settings.box = {170, 300};
    settings.alignment = TextAnchor::UpperLeft;
    const TextLayout wrapped = layoutText(*font, "声音和震动设置", settings);
    EXPECT_EQ(wrapped.lineCount, 2);  // about four 40-unit characters fit in 170
    EXPECT_EQ(wrapped.glyphs.size(), 7u);
    EXPECT_LE(wrapped.size.x, 170.0f);
    // Upper-left: the first glyph starts at the left and near the top.
    EXPECT_LT(wrapped.glyphs.front().min.x, 6.0f);
    // Glyph positions have y growing upwards from the bottom of the box, so near the top means
    // close to 300, and the lower-right case below looks for a small min.y.
    EXPECT_GT(wrapped.glyphs.front().max.y, 300.0f - 14.0f);

    settings.alignment = TextAnchor::LowerRight;
    settings.wrap = false;
    const TextLayout right = layoutText(*font, "设置", settings);
    EXPECT_EQ(right.lineCount, 1);
    EXPECT_GT(right.glyphs.back().max.x, 170.0f - 6.0f);
    EXPECT_LT(right.glyphs.back().min.y, 14.0f);
}

TEST(TextRenderTest, ChineseGlyphsAreDrawnInTheTextColour) {
    UiRig rig;
    rig.registerPanel("P", [](UIPanel& panel) {
        GameObject& object = createUiObject(*panel.root(), "Caption");
        placeUi(object, {0.5f, 0.5f}, {600, 120});
        Text& text = object.addComponent<Text>();
        text.text = "声音设置";
        text.fontSize = 80;
        text.color = Color::fromBytes(255, 0, 0);
    });
    rig.panels().open("P", UILevel::Common);
    rig.frame();
    DrawList list;
    rig.panels().draw(list);
    ASSERT_EQ(list.quads.size(), 4u);
    const PixelImage image = rasterizeOverlay({720, 1280}, Color::white(), list);
    int red = 0, inkOutside = 0;
    for (int y = 0; y < 1280; ++y)
        for (int x = 0; x < 720; ++x) {
            const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * 720 + x) * 4];
            // Background white has green 255 and the text colour has green 0, so green falls as a
            // glyph covers a pixel. Below 200 counts as ink, soft edges included; the count of red
            // pixels takes just the nearly solid ones, below 60.
            const bool ink = p[1] < 200;
            // The 600 by 120 box sits in the middle of 720 by 1280: (720 - 600) / 2 = 60 and (1280
            // - 120) / 2 = 580.
            const bool inBox = x >= 60 && x < 660 && y >= 580 && y < 700;
            if (ink && inBox && p[0] > 200 && p[1] < 60) ++red;
            if (ink && !inBox) ++inkOutside;
        }
    // Four dense characters at 80 units cover thousands of pixels, all inside the text's box.
    EXPECT_GT(red, 3000);
    EXPECT_EQ(inkOutside, 0);
}

}  // namespace
}  // namespace atelier::testing
