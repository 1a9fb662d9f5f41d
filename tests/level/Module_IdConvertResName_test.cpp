/*
 * Checks how an item id such as "5_2" or "4_2_5" becomes the names of its picture, shadow and
 * model, and how a random picture of the same category is drawn. A table covers the fixed names
 * along with ids that must give empty strings. The random tests rely on seeded sources, so their
 * draws are the same on every run.
 */
#include "level/Module_IdConvertResName.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace atelier {
namespace {

// One row of the table; an empty string means that the id has no such name.
struct NameCase {
    const char* id;
    const char* picture;
    const char* shadow;
    const char* model;
};

class IdConvertResNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(IdConvertResNameTest, BuildsTheNamesFromTheNumbers) {
    RandomSource random(7);
    Module_IdConvertResName names(random);
    const NameCase& c = GetParam();
    const auto [picture, shadow] = names.M_GetSpriteName(c.id);
    EXPECT_EQ(picture, c.picture);
    EXPECT_EQ(shadow, c.shadow);
    EXPECT_EQ(names.M_GetModelName(c.id), c.model);
}

// The first number picks the category and the last the picture. Categories 5, 6 and 8 use one
// shadow for their pictures, while 7 and 4 have a shadow per picture. In category 4 the middle
// number picks the tool, and only there is a model named; for tools 2, 3 and 8 its number is
// negated, so "4_2_5" gives "Paint_-5". An id with an empty part or stray characters gives empty
// names instead of throwing.
INSTANTIATE_TEST_SUITE_P(
    Table, IdConvertResNameTest,
    ::testing::Values(NameCase{"5_2", "PaintColor_2", "ShadowPaintColor", ""},
                      NameCase{"6_9", "BrushTexture_9", "ShadowBrushTexture", ""},
                      NameCase{"7_3", "Pearl_3", "ShadowPearl_3", ""},
                      NameCase{"7_901", "Pearl_901", "ShadowPearl_901", ""},
                      NameCase{"8_4", "NailTexture_4", "ShadowNailTexture", ""},
                      NameCase{"4_1_1", "工具_剪刀_1", "Shadow_工具_剪刀_1", "Scissor_1"},
                      NameCase{"4_2_5", "工具_喷漆罐_5", "Shadow_工具_喷漆罐_5", "Paint_-5"},
                      NameCase{"4_3_2", "工具_滚刷_2", "Shadow_工具_滚刷_2", "Brush_-2"},
                      NameCase{"4_4_1", "工具_支架_1", "Shadow_工具_支架_1", "JewelryRack_1"},
                      NameCase{"4_5_3", "工具_衣服破碎器_3", "Shadow_工具_衣服破碎器_3", "Erase_3"},
                      NameCase{"4_6_1", "工具_指甲破碎器_1", "Shadow_工具_指甲破碎器_1", "NailClean_1"},
                      NameCase{"4_7_2", "工具_脱毛棒_2", "Shadow_工具_脱毛棒_2", "Sticky_2"},
                      NameCase{"4_8_1", "工具_剃须套装_1", "Shadow_工具_剃须套装_1", "Shave_-1"},
                      NameCase{"4_9_4", "工具_熨斗_4", "Shadow_工具_熨斗_4", "Iron_4"},
                      // Outside the tables, or not an id at all: no names.
                      NameCase{"4_10_1", "", "", ""}, NameCase{"4_0_1", "", "", ""},
                      NameCase{"4_2", "", "", ""}, NameCase{"3_1", "", "", ""}, NameCase{"9_1", "", "", ""},
                      NameCase{"5", "", "", ""}, NameCase{"", "", "", ""}, NameCase{"5_x", "", "", ""},
                      NameCase{"5__2", "", "", ""}, NameCase{"7_3_", "", "", ""},
                      NameCase{"4_2_5x", "", "", ""}, NameCase{"../5_1", "", "", ""}));

TEST(IdConvertResName, RandomNamesKeepTheCategoryAndDrawOneToNine) {
    RandomSource random(3);
    Module_IdConvertResName names(random);
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i) {
        const auto [picture, shadow] = names.M_GetRandomSpriteName("5_2");
        // rfind with position 0 tests for a prefix. The assertion stops the test before std::stoi
        // could throw on a name of another form.
        ASSERT_EQ(picture.rfind("PaintColor_", 0), 0u) << picture;
        // "PaintColor_" has 11 characters, so the number begins at index 11.
        const int n = std::stoi(picture.substr(11));
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 9);
        EXPECT_EQ(shadow, "ShadowPaintColor");
        seen.insert(picture);
    }
    EXPECT_EQ(seen.size(), 9u);  // every number from 1 to 9 comes up
    const auto pearl = names.M_GetRandomSpriteName("7_901");
    // In category 7 the shadow carries the number too, so it must repeat the one drawn and not the
    // 901 of the id.
    EXPECT_EQ(pearl.second, "Shadow" + pearl.first);
    EXPECT_EQ(names.M_GetRandomSpriteName("3_1").first, "");
    // An id without a picture number gives no name, even though the number would be drawn anyway.
    EXPECT_EQ(names.M_GetRandomSpriteName("7").first, "");
}

TEST(IdConvertResName, TheSameSeedDrawsTheSameDecoys) {
    // Two sources are needed: names sharing one would take turns drawing from a single sequence
    // and differ.
    RandomSource a(11), b(11);
    Module_IdConvertResName first(a), second(b);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(first.M_GetRandomSpriteName("8_1"), second.M_GetRandomSpriteName("8_1"));
}

}  // namespace
}  // namespace atelier
