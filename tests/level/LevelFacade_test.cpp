/*
 * Checks how the level facade turns saved counters, growing or damaged, into a record of the
 * configuration document, and how LevelShowIndex splits another saved counter into big and small
 * levels. Each test builds a fresh LevelState, sets counters and the VIP flag through the facade
 * or straight on the saved and run-wide values, and reads back the record that was chosen. Both
 * routes reach the same objects, so a value set on one side must show on the other.
 */
#include "level/LevelFacade.h"

#include <gtest/gtest.h>

#include "level/GameConfigRead.h"
#include "level/LevelShowIndex.h"
#include "platform/core/event_bus.h"
#include "platform/store/memory_key_value_store.h"
#include "save/Module_DataSave.h"
#include "save/Module_PlayerPrefs.h"
#include "shared/Module_DataInGame.h"
#include "shared/settings/Module_DataReadOnly.h"

namespace atelier {
namespace {

// The level state over real saved values and run-wide values, with a document of `regular` levels
// (garments 1..N, looks "n_n+1_n+2") and `vip` VIP levels (garments -101, -102, ...).
struct LevelState {
    explicit LevelState(int regular, int vip) {
        // Garment numbers equal the level keys, so ClothIndex tells a test which record was
        // chosen; record 2 has garment 2 and look "2_3_4".
        for (int i = 1; i <= regular; ++i) {
            document.Characters[i] =
                std::to_string(i) + "_" + std::to_string(i + 1) + "_" + std::to_string(i + 2);
            document.Levels[i] = {i, i, "2+1+1"};
        }
        // VIP garments are negative and begin at -101, so they can't be mistaken for a regular
        // record; the VIP levels share look 1.
        for (int i = 1; i <= vip; ++i) document.VipLevels[i] = {1, -100 - i, "7+1"};
        document.Colors[1] = "FF0000";
        dataSave.Initialize();
        // The members are constructed before this body runs, so config was handed the document
        // while it was still empty; its records must be in place by now.
        config.Initialize();
    }

    // Members are constructed from top to bottom and several are built from ones above them, so
    // keep this order: moving store below prefs, for example, would hand over an object not yet
    // constructed.
    GameConfig document;
    MemoryKeyValueStore store;
    Module_PlayerPrefs prefs{store};
    Module_DataReadOnly initData;
    Module_DataSave dataSave{prefs, initData};
    EventBus bus;
    Module_DataInGame dataInGame{bus, dataSave};
    GameConfigRead config{document};
    LevelFacade facade{dataSave, dataInGame, config};
};

TEST(LevelFacade, RegularLevelsCycleWhileTheCounterKeepsGrowing) {
    LevelState s(3, 1);
    // Pairs of level and expected record. The records follow (level - 1) % 3 + 1, so level 6 gives
    // 3, where a plain 6 % 3 would give 0 and match no key.
    const std::pair<int, int> played[] = {{1, 1}, {3, 3}, {4, 1}, {6, 3}, {7, 1}};
    for (const auto& [level, record] : played) {
        s.facade.SetLevel(level);
        EXPECT_EQ(s.facade.LevelReal(), record) << level;
        EXPECT_EQ(s.facade.NowLevelConfig().ClothIndex, record) << level;
        EXPECT_EQ(s.facade.NowCharacterConfig(), s.document.Characters.at(record)) << level;
    }
    EXPECT_EQ(s.dataSave.Level.value(), 7) << "the level is the saved counter";
    EXPECT_EQ(std::get<std::int32_t>(*s.store.get("Level")), 7);

    // Another number of records shows that the length of the cycle comes from the document.
    LevelState five(5, 1);
    five.facade.SetLevel(10);
    EXPECT_EQ(five.facade.LevelReal(), 5);
    five.facade.SetLevel(11);
    EXPECT_EQ(five.facade.LevelReal(), 1);
}

TEST(LevelFacade, OffsetsLookAheadAndForceVipReadsTheVipRecord) {
    LevelState s(3, 2);
    s.facade.SetLevel(3);
    EXPECT_EQ(s.facade.M_LevelConfigUseLevelOffset(0, false).ClothIndex, 3);
    EXPECT_EQ(s.facade.M_LevelConfigUseLevelOffset(1, false).ClothIndex, 1) << "the next level wraps";
    // Here 8 is a level in its own right, not an offset from the current 3: (8 - 1) % 3 + 1 = 2.
    EXPECT_EQ(s.facade.M_LevelConfigUseLevel(8).ClothIndex, 2);
    EXPECT_EQ(s.facade.M_CharacterConfigUseLevel(8), "2_3_4");
    // Level 3 plus 2 is level 5, record 2; the look comes back as numbers here, not as text.
    EXPECT_EQ(s.facade.M_CharacterConfigUseLevelOffset(2, false), (CharacterLook{2, 3, 4}));

    s.facade.M_AddVipLevel();
    EXPECT_EQ(s.facade.M_LevelConfigUseLevelOffset(0, true).ClothIndex, -101);
    EXPECT_EQ(s.facade.NowLevelConfig().ClothIndex, 3) << "without the VIP flag the regular level plays";
    s.dataInGame.IsVip = true;
    EXPECT_TRUE(s.facade.m_IsVipLevel());
    EXPECT_EQ(s.facade.NowLevelConfig().ClothIndex, -101);
    EXPECT_EQ(s.facade.M_CharacterConfigUseLevelOffset(0, true), (CharacterLook{1, 2, 3}));
}

TEST(LevelFacade, VipLevelsPlayInACycleStartingAtOne) {
    LevelState s(3, 2);
    s.dataInGame.IsVip = true;
    // Zero means that no VIP level has been started, so M_AddVipLevel comes before the first read
    // in the loop.
    EXPECT_EQ(s.facade.VipLevel(), 0);
    std::vector<int> played;
    for (int i = 0; i < 3; ++i) {
        s.facade.M_AddVipLevel();
        played.push_back(s.facade.NowLevelConfig().ClothIndex);
    }
    EXPECT_EQ(played, (std::vector<int>{-101, -102, -101}));
    EXPECT_EQ(s.facade.m_VipLevelCount(), 2);
    // Unlike Level, the stored VIP counter itself wraps: after 1 and 2 it is 1 again, not 3.
    EXPECT_EQ(std::get<std::int32_t>(*s.store.get("VipLevel")), 1);
}

TEST(LevelFacade, ADamagedOrStaleCounterStillFindsARecord) {
    LevelState s(3, 2);
    s.facade.SetLevel(0);
    EXPECT_EQ(s.facade.LevelReal(), 3);
    // The cycle runs on backwards below 1: 0 gives 3, -1 gives 2, and so -4 gives 2. C++'s % keeps
    // the sign, so (-4 - 1) % 3 + 1 would be -1, which is no key.
    s.facade.SetLevel(-4);
    EXPECT_EQ(s.facade.LevelReal(), 2);
    // A save from a build with more VIP levels than this one has.
    s.dataSave.VipLevel = 5;
    s.dataInGame.IsVip = true;
    EXPECT_EQ(s.facade.NowLevelConfig().ClothIndex, -101);
    // Moving on from the stale 5 restarts at 1; wrapping 6 over two records would have given 2.
    s.facade.M_AddVipLevel();
    EXPECT_EQ(s.facade.VipLevel(), 1);
}

TEST(LevelFacade, TheStepIsTheRunWideValueAndTheListsAreTheFacades) {
    LevelState s(3, 1);
    std::vector<int> seen;
    auto subscription = s.dataInGame.Step.subscribeChanges([&](const int& step) { seen.push_back(step); });
    s.facade.SetNowStep(1);
    s.facade.SetNowStep(2);
    EXPECT_EQ(s.facade.NowStep(), 2);
    // The first entry is 1, so subscribing did not deliver the value Step already had.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    // The lists are changed through what the accessors return, and later calls must see the
    // change.
    s.facade.TargetIndexes() = {3, 4};
    s.facade.NeedIndexes().push_back(5);
    EXPECT_EQ(s.facade.TargetIndexes(), (std::vector<int>{3, 4}));
    EXPECT_EQ(s.facade.NeedIndexes(), (std::vector<int>{5}));
    EXPECT_EQ(s.facade.Colors().at(1), "FF0000");
}

TEST(LevelShowIndex, SplitsTheShownCounterIntoBigLevelsOfFour) {
    LevelState s(3, 1);
    LevelShowIndex show(s.dataSave);
    show.Initialize();
    EXPECT_EQ(show.ShowLevelBig(), 1);
    EXPECT_EQ(show.ShowLevelSmall(), 1);
    struct Case {
        int shown, big, small;
        bool last;
    };
    // The expected values follow big = (shown - 1) / 4 + 1 and small = (shown - 1) % 4 + 1: 42
    // gives 41 / 4 + 1 = 11 and 41 % 4 + 1 = 2.
    for (const Case& c : {Case{4, 1, 4, true}, Case{5, 2, 1, false}, Case{8, 2, 4, true},
                          Case{9, 3, 1, false}, Case{42, 11, 2, false}}) {
        // The counter changes after Initialize, so the index has to follow the saved value without
        // being initialised again.
        s.dataSave.ShowLevel = c.shown;
        EXPECT_EQ(show.ShowLevelBig(), c.big) << c.shown;
        EXPECT_EQ(show.ShowLevelSmall(), c.small) << c.shown;
        EXPECT_EQ(show.ShowLevelSmallMax(), 4);
        EXPECT_EQ(show.IsLastSmallLevel(), c.last) << c.shown;
    }
}

}  // namespace
}  // namespace atelier
