// The step table: the kinds in their order, the codes step lists write and what each kind is.
#include "level/StepTable.h"

#include <gtest/gtest.h>

#include <set>

namespace atelier {
namespace {

TEST(StepTable, EveryKindHasItsRowInKindOrder) {
    const std::vector<StepRow>& rows = StepTable::Rows();
    // The sizes must agree before the loop indexes the rows by kind; a shorter table would be read
    // past its end.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kPlayProcessStateCount));
    std::set<int> codes;
    for (int i = 0; i < kPlayProcessStateCount; ++i) {
        const auto kind = static_cast<PlayProcessStates>(i);
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].kind, kind) << enumName(kind);
        // Compares addresses: Of must return the row in the table itself, not a copy or another
        // row with the same content.
        EXPECT_EQ(&StepTable::Of(kind), &rows[static_cast<std::size_t>(i)]);
        const int code = rows[static_cast<std::size_t>(i)].code;
        // Code 0 marks a kind that step lists cannot name, so it may occur repeatedly. Any other
        // code must be unique, or ByCode could not tell two kinds apart; insert reports a repeated
        // one through second.
        if (code != 0) {
            EXPECT_TRUE(codes.insert(code).second) << "code " << code << " is written twice";
        }
    }
}

TEST(StepTable, CodesStartTheirKindsAndPlayInTheirRoomsWithTheirCameras) {
    struct Case {
        int code;
        PlayProcessStates kind;
        int room;
        CameraType camera;
        bool onModel;
        StepPhoto photo;
    };
    using K = PlayProcessStates;
    using C = CameraType;
    // Codes 1 to 5 and 11 share room 1, and the two fur steps, 9 and 10, share room 5. Codes 6, 7
    // and 8 have a room each, and they are the ones that don't work on the model. A level stays in
    // one room, so a changed room number also changes which steps may be combined in a level.
    const Case cases[] = {
        {1, K::Cut, 1, C::Game_FocusWomanDefault, true, StepPhoto::Model},
        {2, K::Paint, 1, C::Game_FocusWomanDefault, true, StepPhoto::Model},
        {3, K::Brush, 1, C::Game_FocusWomanDefault, true, StepPhoto::Model},
        {4, K::Makeup, 1, C::Game_FocusWomanDefault, true, StepPhoto::Model},
        {5, K::Erase, 1, C::Game_FocusWomanDefault, true, StepPhoto::Model},
        {6, K::MakeNecklace, 2, C::Game_MakeNecklaceDefault, false, StepPhoto::Model},
        {7, K::Puzzle, 3, C::Game_PuzzleDefault, false, StepPhoto::Model},
        {8, K::DyeNails, 4, C::Game_DyeNailsDefault, false, StepPhoto::DyeNails},
        {9, K::Sticky, 5, C::Game_FurDefault, true, StepPhoto::Fur},
        {10, K::Shave, 5, C::Game_FurDefault, true, StepPhoto::Fur},
        {11, K::Iron, 1, C::Game_FocusWomanDefault, true, StepPhoto::Model},
    };
    for (const Case& c : cases) {
        const StepRow* row = StepTable::ByCode(c.code);
        // Ends the test on an unknown code, since the checks below read through the pointer.
        ASSERT_NE(row, nullptr) << c.code;
        EXPECT_EQ(row->kind, c.kind) << c.code;
        EXPECT_EQ(row->room, c.room) << c.code;
        EXPECT_EQ(row->enterCamera, c.camera) << c.code;
        EXPECT_EQ(row->worksOnModel, c.onModel) << c.code;
        EXPECT_EQ(row->photo, c.photo) << c.code;
        EXPECT_TRUE(row->playable) << c.code;
    }
    // Code 0 finds nothing even if a row carries it, so a kind without a code can't be reached
    // from a step list; 12 is the first number past the range.
    for (int code : {0, -1, 12, 13}) EXPECT_EQ(StepTable::ByCode(code), nullptr) << code;
    // The same text ends the message that the configuration document gives for an unknown code,
    // "expected 1-11".
    EXPECT_EQ(StepTable::CodeRange(), "1-11");
}

TEST(StepTable, TheFirstAndLastStepOfAListAreLookedUpByCode) {
    // An empty list gives null, so callers must check the result before using the row.
    EXPECT_EQ(StepTable::FirstOf({}), nullptr);
    EXPECT_EQ(StepTable::LastOf({}), nullptr);
    // The known code 4 behind it is not taken instead: only the first entry is looked up.
    EXPECT_EQ(StepTable::FirstOf({12, 4}), nullptr) << "an unknown first code";
    EXPECT_EQ(StepTable::FirstOf({6, 4})->kind, PlayProcessStates::MakeNecklace);
    EXPECT_EQ(StepTable::LastOf({6, 8})->kind, PlayProcessStates::DyeNails);
}

TEST(StepTable, OnlyTheStepsThePlayerEndsAtWillOfferTheNextButton) {
    std::set<PlayProcessStates> offering;
    for (const StepRow& row : StepTable::Rows())
        if (row.offersNext) offering.insert(row.kind);
    // Compared as a set, so the order of the rows does not matter; a further kind that offers the
    // button must be added here.
    EXPECT_EQ(offering, (std::set<PlayProcessStates>{PlayProcessStates::Paint, PlayProcessStates::Brush,
                                                     PlayProcessStates::Erase, PlayProcessStates::Iron}));
}

}  // namespace
}  // namespace atelier
