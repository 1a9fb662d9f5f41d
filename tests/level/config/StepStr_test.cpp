/*
 * Pins down how a step list is written: commas separate steps, plus signs separate a step's code,
 * targets and needs, and underscores join numbers. One test compares the parsed steps in their
 * order, the other the whole error text for each faulty list.
 */
#include "level/config/StepStr.h"

#include <gtest/gtest.h>

namespace atelier {
namespace {

TEST(StepStr, ParsesCodesTargetsAndNeeds) {
    const StepStrParse parsed = ParseStepStr("2+3_4+1_2_5,1,7+1001,6+1_2+901_2+9_9");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.steps.size(), 4u);
    EXPECT_EQ(parsed.steps[0], (LevelStep{2, {3, 4}, {1, 2, 5}}));
    EXPECT_EQ(parsed.steps[1], (LevelStep{1, {}, {}})) << "a code alone has no targets or needs";
    EXPECT_EQ(parsed.steps[2], (LevelStep{7, {1001}, {}}));
    EXPECT_EQ(parsed.steps[3], (LevelStep{6, {1, 2}, {901, 2}})) << "parts after the third are ignored";
}

// Messages count steps from 1, so in "1,2,12" the two good steps pass and the fault is named at
// step 3.
TEST(StepStr, NamesTheFirstFaultyStep) {
    struct Case {
        const char* text;
        const char* error;
    };
    // "0" reads as a number and fails the range, while "01" and " 1" are not accepted as a code at
    // all. A number too large to hold gets the same message as one that is no number.
    const Case cases[] = {
        {"1,2,12", "step 3 has code 12, expected 1-11"},
        {"0", "step 1 has code 0, expected 1-11"},
        {"", "the step list is empty; write steps like \"1,2+1+3_4\""},
        {"1,,2", "step 2 is empty (two commas in a row, or one at an end)"},
        {"1,", "step 2 is empty (two commas in a row, or one at an end)"},
        {"x+1", "step 1 \"x+1\" must start with a step code, found \"x\""},
        {" 1", "step 1 \" 1\" must start with a step code, found \" 1\""},
        {"01", "step 1 \"01\" must start with a step code, found \"01\""},
        {"2+", "step 1 \"2+\": its targets must be whole numbers joined by \"_\", found \"\""},
        {"2+1__2", "step 1 \"2+1__2\": its targets must be whole numbers joined by \"_\", found \"1__2\""},
        {"4+1+a", "step 1 \"4+1+a\": its needs must be whole numbers joined by \"_\", found \"a\""},
        {"4+1+99999999999",
         "step 1 \"4+1+99999999999\": its needs must be whole numbers joined by \"_\", found "
         "\"99999999999\""},
    };
    for (const Case& c : cases) {
        const StepStrParse parsed = ParseStepStr(c.text);
        EXPECT_EQ(parsed.error, c.error) << c.text;
    }
}

}  // namespace
}  // namespace atelier
