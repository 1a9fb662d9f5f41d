/*
 * Takes the three unlock queues through their life: padded at start-up, offered, taken, declined
 * and completed, then checks at which levels each offer appears. Every test builds an `Unlocks`,
 * which joins the services over an in-memory store. A queue's progress is saved as a string with
 * one "0" or "1" per object and an index, counted from 1, of the object now on offer, with -1 for
 * a finished queue. Tests act through the facade and then read the saved values, and any earlier
 * save has to be in the store before the services initialize.
 */
#include "meta/UnlockObjFacade.h"

#include <gtest/gtest.h>

#include <vector>

#include "level/GameConfigRead.h"
#include "level/LevelFacade.h"
#include "level/Module_IdConvertResName.h"
#include "meta/Module_SpecialEvent.h"
#include "meta/UnlockObjConfigRead.h"
#include "platform/core/event_bus.h"
#include "platform/store/memory_key_value_store.h"
#include "save/Module_DataSave.h"
#include "save/Module_PlayerPrefs.h"
#include "shared/Module_DataInGame.h"
#include "shared/settings/Module_DataReadOnly.h"

namespace atelier {
namespace {

// The unlock services over real saved values, with queues of the given ids. `saved` is put into the
// store before anything loads, as a save from an earlier run would be.
struct Unlocks {
    explicit Unlocks(std::vector<std::string> progressBar, std::vector<std::string> modelsTake = {},
                     std::vector<std::string> oneOf3 = {},
                     std::vector<std::pair<std::string, StoredValue>> saved = {}) {
        // Queue positions start at 1, so the first id goes under key 1. Only the id is set; the
        // placement keeps its defaults. The ids do not pass through the document reader, so a test
        // may use ones it would refuse.
        for (std::size_t i = 0; i < progressBar.size(); ++i)
            documents.progressBar.m_SingleUnlockObjs[static_cast<int>(i) + 1].m_Id = progressBar[i];
        for (std::size_t i = 0; i < modelsTake.size(); ++i)
            documents.modelsTake.m_SingleUnlockObjs[static_cast<int>(i) + 1].m_Id = modelsTake[i];
        for (std::size_t i = 0; i < oneOf3.size(); ++i)
            documents.oneOf3.m_SingleUnlockObjs[static_cast<int>(i) + 1].m_Id = oneOf3[i];
        // Must run before `dataSave.Initialize()`, which loads what the store then holds.
        for (const auto& [key, value] : saved) {
            if (const auto* text = std::get_if<std::string>(&value))
                store.setString(key, *text);
            else
                store.setInt(key, std::get<std::int32_t>(value));
        }
        levels.Levels[1] = {1, 1, "4+1+1"};
        levels.Characters[1] = "1_1_1";
        // The order matters: the facade pads the saved status lists to the queue lengths when it
        // initializes, so the saved values and the queues must both be ready by then.
        dataSave.Initialize();
        gameConfig.Initialize();
        config.Initialize();
        // The facade and the special events need each other. The events take the facade when they
        // are built, so the facade can only be handed the events afterwards.
        facade.Construct(specialEvent);
        facade.Initialize();
    }

    // Members are built in the order of declaration, and each one uses only those above it, so
    // they cannot be reordered freely. All of them are built before the constructor body fills
    // `documents` and `levels`.
    UnlockObjDocuments documents;
    GameConfig levels;
    MemoryKeyValueStore store;
    Module_PlayerPrefs prefs{store};
    Module_DataReadOnly initData;
    Module_DataSave dataSave{prefs, initData};
    EventBus bus;
    Module_DataInGame dataInGame{bus, dataSave};
    GameConfigRead gameConfig{levels};
    LevelFacade levelFacade{dataSave, dataInGame, gameConfig};
    RandomSource random{7};
    Module_IdConvertResName resNames{random};
    UnlockObjConfigRead config{documents};
    UnlockObjFacade facade{dataSave, config, resNames, levelFacade};
    Module_SpecialEvent specialEvent{levelFacade, facade};
};

// Padding adds "0" on the right: "01" for a queue of four becomes "0100", so the earned second
// object stays earned. "1011" for a queue of one is kept whole.
TEST(UnlockObjFacade, StartUpPadsEachStatusListToItsQueueAndNeverShortensOne) {
    Unlocks u({"5_3", "6_3", "7_3", "8_4"}, {"5_7"}, {},
              {{"ListOfUnlockStatusWithProgressBar", std::string("01")},
               {"ListOfUnlockStatusWithModelsTake", std::string("1011")}});
    EXPECT_EQ(u.dataSave.M_ListOfUnlockStatusWithProgressBar.value(), "0100");
    // The padded list is written back to the store at start-up, not merely held in memory.
    EXPECT_EQ(std::get<std::string>(*u.store.get("ListOfUnlockStatusWithProgressBar")), "0100");
    EXPECT_EQ(u.dataSave.M_ListOfUnlockStatusWithModelsTake.value(), "1011");
    EXPECT_EQ(u.dataSave.M_ListOfUnlockStatusWith1Of3.value(), "");
}

// The last id has category 9, which no saved list takes, to show that earning an object and filing
// it are separate results.
TEST(UnlockObjFacade, TakingFilesTheObjectIntoItsCategoryAndMovesToTheNextUnearned) {
    Unlocks u({"4_2_1", "5_3", "7_3", "9_1"});
    EXPECT_EQ(u.facade.M_GetNowUnlockObjsWithProgressBarId(), "4_2_1");
    // One take has three effects: "0000" becomes "1000", the id is appended to the tools after the
    // one a new player has, and the index moves from 1 to 2.
    u.facade.M_GetObjWithProgressBar();
    EXPECT_EQ(u.dataSave.M_ListOfUnlockStatusWithProgressBar.value(), "1000");
    EXPECT_EQ(u.dataSave.M_ListOfUnlockObjOfTools.value(), "4_1_1+4_2_1");
    EXPECT_EQ(u.dataSave.M_IndexOfUnlockObjWithProgressBar.value(), 2);
    u.facade.M_GetObjWithProgressBar();
    u.facade.M_GetObjWithProgressBar();
    EXPECT_EQ(u.dataSave.M_ListOfUnlockObjOfPaintColor.value(), "5_2+5_3");
    EXPECT_EQ(std::get<std::string>(*u.store.get("ListOfUnlockObjOfPearl")), "7_1+7_2+7_3");

    // An id of no store category is marked earned but joins no list; it was the last "0", so the
    // queue is complete at once.
    const std::vector<std::string> listsBefore = {
        u.dataSave.M_ListOfUnlockObjOfTools.value(), u.dataSave.M_ListOfUnlockObjOfPaintColor.value(),
        u.dataSave.M_ListOfUnlockObjOfBrushTexture.value(), u.dataSave.M_ListOfUnlockObjOfPearl.value(),
        u.dataSave.M_ListOfUnlockObjOfNailTexture.value()};
    // The status is "1110" and the index 4 at this point, so this take leaves no "0" to move on to
    // and the index becomes -1.
    u.facade.M_GetObjWithProgressBar();
    EXPECT_EQ(u.dataSave.M_ListOfUnlockStatusWithProgressBar.value(), "1111");
    EXPECT_EQ(u.dataSave.M_IndexOfUnlockObjWithProgressBar.value(), -1);
    const std::vector<std::string> listsAfter = {
        u.dataSave.M_ListOfUnlockObjOfTools.value(), u.dataSave.M_ListOfUnlockObjOfPaintColor.value(),
        u.dataSave.M_ListOfUnlockObjOfBrushTexture.value(), u.dataSave.M_ListOfUnlockObjOfPearl.value(),
        u.dataSave.M_ListOfUnlockObjOfNailTexture.value()};
    EXPECT_EQ(listsAfter, listsBefore);

    // A complete queue offers nothing and taking again changes nothing.
    EXPECT_EQ(u.facade.M_GetUnlockPercentInfo(), std::nullopt);
    EXPECT_EQ(u.facade.M_GetSingleUnlockObjWithProgressBar(), std::nullopt);
    // With the index at -1 no object is current, so no id may be filed a second time.
    u.facade.M_GetObjWithProgressBar();
    EXPECT_EQ(u.dataSave.M_ListOfUnlockObjOfPearl.value(), "7_1+7_2+7_3");
}

// The bar runs from the saved fill by a quarter and never past full: a fresh save (100 %) on a later level,
// as the level option makes, fills it to 100 %, not 125 %, and still leads to the unlock screen.
TEST(UnlockObjFacade, TheBarRunsAQuarterOnAndStopsAtFull) {
    // Pairs of saved fill and expected end, which is the smaller of the fill plus 25 and 100: 50
    // gives 75, while 90 gives 100 and not 115.
    const std::pair<int, int> cases[] = {{0, 25}, {50, 75}, {75, 100}, {90, 100}, {100, 100}};
    for (const auto& [saved, end] : cases) {
        Unlocks u({"5_7", "6_7"}, {}, {}, {{"Level", 3}, {"NowUnlockPercent", saved}});
        const auto info = u.facade.M_GetUnlockPercentInfo();
        ASSERT_TRUE(info) << saved;
        EXPECT_EQ(info->m_StartPercent, saved);
        EXPECT_EQ(info->m_EndPercent, end) << saved;
        u.facade.M_AddUnlockPercent();
        // A bar that reached 100 is saved as 0, so that the next one starts empty; any other end
        // is saved as it is.
        EXPECT_EQ(u.dataSave.M_NowUnlockPercent.value(), end == 100 ? 0 : end) << saved;
    }
}

// Declining leaves the status at "0" and only moves the index on. The search for the next "0"
// starts after the current position and wraps round to the front, so a declined object has to wait
// for the unearned ones behind it.
TEST(UnlockObjFacade, ADeclinedObjectComesBackAfterEveryLaterUnearnedOne) {
    Unlocks u({}, {"5_7", "6_7", "7_6", "8_7"});
    std::vector<std::string> offered;
    auto offer = [&] { offered.push_back(u.facade.M_GetNowUnlockObjsWithModelsTakeId()); };
    offer();
    u.facade.M_LoseObjWithModelsTake();  // 5_7 declined
    offer();
    u.facade.M_GetObjWithModelsTake();  // 6_7 taken
    offer();
    u.facade.M_LoseObjWithModelsTake();  // 7_6 declined
    offer();
    // The status becomes "0101". Nothing follows position 4, so the search goes on from the front
    // and stops at 1.
    u.facade.M_GetObjWithModelsTake();  // 8_7 taken: the search wraps to the first declined one
    offer();
    // The status becomes "1101"; going on from position 1, the next "0" is at 3, the other
    // declined object.
    u.facade.M_GetObjWithModelsTake();  // 5_7 taken
    offer();
    EXPECT_EQ(offered, (std::vector<std::string>{"5_7", "6_7", "7_6", "8_7", "5_7", "7_6"}));
    EXPECT_EQ(u.dataSave.M_ListOfUnlockStatusWithModelsTake.value(), "1101");

    // The only unearned object left, declined, is offered again.
    u.facade.M_LoseObjWithModelsTake();
    // The search goes all the way round and ends at the position it started from, so the index
    // stays 3 instead of becoming -1.
    EXPECT_EQ(u.dataSave.M_IndexOfUnlockObjWithModelsTake.value(), 3);
    EXPECT_TRUE(u.facade.M_CouldShowWithModelsTake());
    u.facade.M_GetObjWithModelsTake();
    EXPECT_EQ(u.dataSave.M_IndexOfUnlockObjWithModelsTake.value(), -1);
    EXPECT_FALSE(u.facade.M_CouldShowWithModelsTake());
    EXPECT_EQ(u.dataSave.M_ListOfUnlockObjOfNailTexture.value(), "8_1+8_2+8_3+8_7");
}

TEST(UnlockObjFacade, AnObjectAddedToTheDocumentIsOfferedWhenTheQueueReachesIt) {
    // A save from a build whose queue had two objects; this build has a third.
    Unlocks u({}, {}, {"5_10", "6_9", "7_903"},
              {{"ListOfUnlockStatusWith1Of3", std::string("10")}, {"IndexOfUnlockObjWith1Of3", 2}});
    // The list is padded from "10" to "100", and the saved index still points at the second
    // object.
    EXPECT_EQ(u.dataSave.M_ListOfUnlockStatusWith1Of3.value(), "100");
    // Declining position 2 moves on to the new object at 3 before the search would wrap back to 2.
    u.facade.M_LoseObjWith1Of3();
    EXPECT_EQ(u.facade.M_GetNowUnlockObjsWith1Of3Id(), "7_903");
    EXPECT_EQ(u.facade.M_GetUnlockInfoWith1Of3(), (UnlockInfo{"Pearl_903", "7_903"}));

    // Once a queue has reached -1 it stays there, whatever is added later.
    Unlocks done({}, {}, {"5_10", "6_9"},
                 {{"ListOfUnlockStatusWith1Of3", std::string("1")}, {"IndexOfUnlockObjWith1Of3", -1}});
    // Padding turns "1" into "10", so there is an unearned object, yet the saved -1 alone decides
    // that nothing is offered.
    EXPECT_FALSE(done.facade.M_CouldShowWith1Of3());
    EXPECT_EQ(done.facade.M_GetUnlockInfoWith1Of3(), std::nullopt);
    done.facade.M_GetObjWith1Of3();  // nothing was on offer: nothing is filed
    EXPECT_EQ(done.dataSave.M_ListOfUnlockStatusWith1Of3.value(), "10");
    EXPECT_EQ(done.dataSave.M_ListOfUnlockObjOfPaintColor.value(), "5_2");
}

// Positions count from 1, so 0 and -1 lie before every queue, and 4 and 99 lie past the end of the
// longest one here, which has three objects.
TEST(UnlockObjFacade, AnIndexOutsideTheQueueOffersNothing) {
    for (int index : {0, -1, 4, 99}) {
        Unlocks u({"5_3", "6_3", "7_3"}, {"5_7"}, {"5_10"},
                  {{"IndexOfUnlockObjWithProgressBar", index},
                   {"IndexOfUnlockObjWithModelsTake", index},
                   {"IndexOfUnlockObjWith1Of3", index}});
        EXPECT_EQ(u.facade.M_GetUnlockPercentInfo(), std::nullopt) << index;
        EXPECT_EQ(u.facade.M_GetUnlockInfoWithModelsTake(), std::nullopt) << index;
        EXPECT_FALSE(u.facade.M_CouldShowWith1Of3()) << index;
        // At level 13 both offers are due when their queues have an object, as the level table
        // further down shows, so a refusal here can only come from the index.
        u.dataSave.Level = 13;
        EXPECT_FALSE(u.specialEvent.M_1Of3()) << index;
        EXPECT_FALSE(u.specialEvent.M_ModelsTake()) << index;
    }
}

TEST(UnlockObjFacade, TheSalesmansOfferShowsThePrizeAndTwoLookAlikes) {
    Unlocks u({}, {"4_2_5", "5_7"});
    const auto tool = u.facade.M_GetUnlockInfoWithModelsTake();
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->m_TargetImageName, "工具_喷漆罐_5");
    EXPECT_EQ(tool->m_Id, "4_2_5");
    EXPECT_EQ(u.facade.M_Get3dResName(tool->m_Id), "Paint_-5");
    EXPECT_EQ(u.facade.M_Get3dResName("5_7"), "") << "only tools have models";
    // Declining the tool brings up the paint colour, which stays on offer through the loop because
    // asking for the information does not move the queue.
    u.facade.M_LoseObjWithModelsTake();
    // The look-alikes are drawn at random, so the check is repeated to cover more than one draw.
    for (int i = 0; i < 20; ++i) {
        const auto paint = u.facade.M_GetUnlockInfoWithModelsTake();
        ASSERT_TRUE(paint);
        EXPECT_EQ(paint->m_TargetImageName, "PaintColor_7");
        for (const std::string& decoy : {paint->m_OtherImageName1, paint->m_OtherImageName2}) {
            // Fatal, because the next line cuts off the 11 characters of "PaintColor_" and needs a
            // number after them.
            ASSERT_EQ(decoy.rfind("PaintColor_", 0), 0u) << decoy;
            const int n = std::stoi(decoy.substr(11));
            EXPECT_TRUE(n >= 1 && n <= 9) << decoy;
        }
    }
}

TEST(UnlockObjFacade, ThePlacementOfAToolsModelComesFromItsRecord) {
    Unlocks u({"4_3_1"});
    auto& record = u.documents.progressBar.m_SingleUnlockObjs[1];
    record.m_PosOnUI = {0, -30, 0};
    record.m_RotOnUI = {0, 0, -20};
    record.m_ScaOnUI = {650, 650, 650};
    // The record was changed after start-up, so the configuration has to be initialized again
    // before the facade can return the new placement.
    u.config.Initialize();
    const auto current = u.facade.M_GetSingleUnlockObjWithProgressBar();
    ASSERT_TRUE(current);
    EXPECT_EQ(*current, record);
}

// One row of the table: the saved level and VIP state to set, then the answers expected from the
// special events.
struct LevelRule {
    int level;
    bool vip;
    bool oneOf3, modelsTake, unlockProcess;
    int oneOf3Count;
};

// In the rows, one-of-three comes every fifth level from 8 (8, 13, 18), the salesman every sixth
// from 7 (7, 13, 19) and the unlock process every fourth from 2 (2, 6, 10, 18). The count rises at
// 3, 11 and 19. VIP turns off the salesman at 13 and the unlock process at 10, but leaves
// one-of-three and the count as they are.
TEST(Module_SpecialEvent, TheLevelRulesFollowTheSavedLevelCounter) {
    Unlocks u({"5_3"}, {"5_7"}, {"5_10"});
    const LevelRule rules[] = {
        {1, false, false, false, false, 0},  {2, false, false, false, true, 0},
        {3, false, false, false, false, 1},  {6, false, false, false, true, 1},
        {7, false, false, true, false, 1},   {8, false, true, false, false, 1},
        {10, false, false, false, true, 1},  {10, true, false, false, false, 1},
        {11, false, false, false, false, 2}, {13, false, true, true, false, 2},
        {13, true, true, false, false, 2},   {18, false, true, false, true, 2},
        {19, false, false, true, false, 3},
    };
    for (const LevelRule& rule : rules) {
        // The same services serve all rows, so level and VIP state are both set each time and
        // nothing carries over from the row before.
        u.dataSave.Level = rule.level;
        u.dataInGame.IsVip = rule.vip;
        const std::string where = "level " + std::to_string(rule.level) + (rule.vip ? " (VIP)" : "");
        EXPECT_EQ(u.specialEvent.M_1Of3(), rule.oneOf3) << where;
        EXPECT_EQ(u.specialEvent.M_ModelsTake(), rule.modelsTake) << where;
        EXPECT_EQ(u.specialEvent.M_UnlockProcess(), rule.unlockProcess) << where;
        EXPECT_EQ(u.specialEvent.M_get1Of3Count(), rule.oneOf3Count) << where;
    }
    // Empty queues switch the offers off.
    Unlocks empty({});
    // Level 13 again, where both offers were due in the table, so the empty queues are what makes
    // the difference.
    empty.dataSave.Level = 13;
    EXPECT_FALSE(empty.specialEvent.M_1Of3());
    EXPECT_FALSE(empty.specialEvent.M_ModelsTake());
}

}  // namespace
}  // namespace atelier
