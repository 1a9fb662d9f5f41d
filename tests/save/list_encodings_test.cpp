/*
 * Pins down the text forms in which lists are saved: ids joined by "+", slot numbers joined by "_"
 * with -1 for an empty slot, and a string of 0 and 1 flags. The helpers go straight from text to
 * value, so the tests need no store and no set-up. In each form the empty string stands for the
 * empty list, and padding adds entries on the right without cutting a list that is already longer.
 */
#include <gtest/gtest.h>

#include "save/IdList.h"
#include "save/SlotList.h"
#include "save/StatusList.h"

namespace atelier {
namespace {

TEST(IdList, AddingStoresTheIdAloneOrAppendsItLast) {
    struct Case {
        const char* list;
        const char* id;
        const char* expected;
    };
    for (const Case& c : {Case{"", "7_3", "7_3"}, Case{"7_1+7_2", "7_3", "7_1+7_2+7_3"},
                          Case{"4_1_1", "4_2_1", "4_1_1+4_2_1"}})
        EXPECT_EQ(IdList::Add(c.list, c.id), c.expected) << c.list << " + " << c.id;
}

TEST(IdList, SplitsOnPlusAndTheEmptyStringIsTheEmptyList) {
    EXPECT_TRUE(IdList::Split("").empty());
    EXPECT_EQ(IdList::Split("8_1+8_2+8_3"), (std::vector<std::string>{"8_1", "8_2", "8_3"}));
    EXPECT_EQ(IdList::Split("5_2"), (std::vector<std::string>{"5_2"}));
    // Contains matches whole ids, not prefixes.
    EXPECT_TRUE(IdList::Contains("6_1+6_2", "6_2"));
    EXPECT_FALSE(IdList::Contains("6_1+6_12", "6_1_2"));
    EXPECT_FALSE(IdList::Contains("6_12", "6_1"));
    EXPECT_FALSE(IdList::Contains("", "6_1"));
}

TEST(IdList, CategoryIsTheFirstNumber) {
    EXPECT_EQ(IdList::Category("4_1_1"), 4);
    EXPECT_EQ(IdList::Category("7_2"), 7);
    EXPECT_EQ(IdList::Category("8"), 8);
    EXPECT_EQ(IdList::Category(""), std::nullopt);
    EXPECT_EQ(IdList::Category("x_1"), std::nullopt);
    // The whole first field has to be a number; reading digits up to the first other character
    // would give 7 here.
    EXPECT_EQ(IdList::Category("7x_1"), std::nullopt);
}

TEST(SlotList, PadsToFourSlotsAndNeverShortens) {
    struct Case {
        const char* list;
        const char* expected;
    };
    // An inner -1 counts as a slot: "2_-1_5" already has three, so a single -1 is added.
    for (const Case& c : {Case{"", "-1_-1_-1_-1"}, Case{"3", "3_-1_-1_-1"}, Case{"2_-1_5", "2_-1_5_-1"},
                          Case{"1_2_3_4", "1_2_3_4"}, Case{"1_2_3_4_5", "1_2_3_4_5"}})
        EXPECT_EQ(SlotList::PadTo(c.list), c.expected) << '"' << c.list << '"';
}

TEST(SlotList, ParsesAndJoinsSlots) {
    EXPECT_TRUE(SlotList::Parse("").empty());
    EXPECT_EQ(SlotList::Parse("3_-1_12_-1"), (std::vector<int>{3, -1, 12, -1}));
    EXPECT_EQ(SlotList::Join({3, -1, 12, -1}), "3_-1_12_-1");
    EXPECT_EQ(SlotList::Join({}), "");
    // A damaged entry reads as an empty slot rather than as a piece of furniture.
    EXPECT_EQ(SlotList::Parse("3__x_4y"), (std::vector<int>{3, -1, -1, -1}));
}

TEST(StatusList, PadsWithLockedOnTheRightAndNeverShortens) {
    EXPECT_EQ(StatusList::PadTo("01", 4), "0100");
    EXPECT_EQ(StatusList::PadTo("", 3), "000");
    EXPECT_EQ(StatusList::PadTo("11111", 3), "11111");
}

TEST(StatusList, IndicesAreOneBased) {
    EXPECT_FALSE(StatusList::IsUnlocked("01", 1));
    EXPECT_TRUE(StatusList::IsUnlocked("01", 2));
    EXPECT_FALSE(StatusList::IsUnlocked("01", 3));  // past the end: still locked
    EXPECT_FALSE(StatusList::IsUnlocked("11", 0));
    EXPECT_EQ(StatusList::Unlock("000", 3), "001");
    // The list grows to reach the index: "1" is filled up with 0 to three places and the third is
    // then set.
    EXPECT_EQ(StatusList::Unlock("1", 3), "101");
    EXPECT_EQ(StatusList::Unlock("10", 0), "10");
}

TEST(StatusList, AllUnlockedMeansNoZero) {
    EXPECT_TRUE(StatusList::AllUnlocked("111"));
    // No entry means no 0, so the empty list passes; a caller that needs at least one entry must
    // check for it separately.
    EXPECT_TRUE(StatusList::AllUnlocked(""));
    EXPECT_FALSE(StatusList::AllUnlocked("101"));
}

}  // namespace
}  // namespace atelier
