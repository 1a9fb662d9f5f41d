/*
 * Checks how the saved values are loaded, corrected, watched and written back. Each test fills an
 * in-memory store, builds Loaded on it, which runs Initialize, and then compares the observable
 * values with what the store holds. Initialize also writes, so a default or a corrected number is
 * in the store as soon as loading is done. Later assignments go straight to the store unless
 * changes are being held. The key names and default values are spelled out because existing saves
 * depend on them.
 */
#include "save/Module_DataSave.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/store/memory_key_value_store.h"
#include "save/IdList.h"
#include "save/Module_PlayerPrefs.h"
#include "shared/settings/Module_DataReadOnly.h"

namespace atelier {
namespace {

// Remembers the order of writes, to see the creation order of a fresh save.
class RecordingStore : public MemoryKeyValueStore {
  public:
    bool setInt(std::string_view key, std::int32_t value) override {
        written.emplace_back(key);
        return MemoryKeyValueStore::setInt(key, value);
    }
    bool setString(std::string_view key, std::string_view value) override {
        written.emplace_back(key);
        return MemoryKeyValueStore::setString(key, value);
    }
    // Keeps repeats, so a key written twice shows up twice.
    std::vector<std::string> written;
};

// Pairs a key with its stored form, in which a switch is the number 1 or 0 and a list is one
// string.
struct Expected {
    const char* key;
    StoredValue value;
};

// Every saved key of a new player, in creation order, as the store holds it.
const std::vector<Expected> kFreshSave = {
    {"Level", 1},
    {"ShowLevel", 1},
    {"Coin", 100},
    {"SoundOn", 1},
    {"MusicOn", 1},
    {"VibrationOn", 1},
    {"VipLevel", 0},
    {"FurnitureLevelOfLeft", 1},
    {"FurnitureLevelMiddle", 1},
    {"FurnitureLevelOfRight", 1},
    {"ListOfFurnitureShowOfLeft", std::string("")},
    {"ListOfFurnitureShowOfMiddle", std::string("")},
    {"ListOfFurnitureShowOfRight", std::string("")},
    {"NowUnlockPercent", 100},
    {"IndexOfUnlockObjWithProgressBar", 1},
    {"IndexOfUnlockObjWithModelsTake", 1},
    {"IndexOfUnlockObjWith1Of3", 1},
    {"ListOfUnlockStatusWithProgressBar", std::string("")},
    {"ListOfUnlockStatusWithModelsTake", std::string("")},
    {"ListOfUnlockStatusWith1Of3", std::string("")},
    {"ListOfUnlockObjOfTools", std::string("4_1_1")},
    {"ListOfUnlockObjOfPaintColor", std::string("5_2")},
    {"ListOfUnlockObjOfBrushTexture", std::string("6_1+6_2")},
    {"ListOfUnlockObjOfPearl", std::string("7_1+7_2")},
    {"ListOfUnlockObjOfNailTexture", std::string("8_1+8_2+8_3")},
};

// Builds the save module the way a start of the game would, on a store the test owns. The store
// must be declared before this object, because later changes still go to it.
struct Loaded {
    explicit Loaded(IKeyValueStore& store, Module_DataReadOnly init = {})
        : initData(init), prefs(store), data(prefs, initData) {
        data.Initialize();
    }
    // The order of these three members matters: data is built from the two above it, and members
    // are constructed in the order they are declared.
    Module_DataReadOnly initData;
    Module_PlayerPrefs prefs;
    Module_DataSave data;
};

TEST(Module_DataSave, FreshStartHoldsEveryDefaultAndWritesEachKeyBackInCreationOrder) {
    RecordingStore store;
    Loaded l(store);
    const Module_DataSave& d = l.data;
    EXPECT_EQ(d.Level.value(), 1);
    EXPECT_EQ(d.ShowLevel.value(), 1);
    EXPECT_EQ(d.Coin.value(), 100);
    EXPECT_TRUE(d.SoundOn.value() && d.MusicOn.value() && d.VibrationOn.value());
    EXPECT_EQ(d.VipLevel.value(), 0);
    // Sampled fields from different groups; the loop below goes through the full list of keys.
    EXPECT_EQ(d.M_FurnitureLevelOfMiddle.value(), 1);
    EXPECT_EQ(d.M_ListOfFurnitureShowOfRight.value(), "");
    EXPECT_EQ(d.M_NowUnlockPercent.value(), 100);
    EXPECT_EQ(d.M_IndexOfUnlockObjWith1Of3.value(), 1);
    EXPECT_EQ(d.M_ListOfUnlockStatusWithModelsTake.value(), "");
    EXPECT_EQ(d.M_ListOfUnlockObjOfNailTexture.value(), "8_1+8_2+8_3");

    std::vector<std::string> order;
    for (const Expected& e : kFreshSave) {
        order.emplace_back(e.key);
        EXPECT_EQ(store.get(e.key), e.value) << e.key;
    }
    // Equal lists mean that each key was written exactly once and in this order. A new saved value
    // has to be added to kFreshSave at the place where the module creates it.
    EXPECT_EQ(store.written, order);
    // Catches a key that reached the store by a way the recorder does not see.
    EXPECT_EQ(store.size(), kFreshSave.size());
}

TEST(Module_DataSave, ANewPlayersCoinsComeFromTheInitialData) {
    MemoryKeyValueStore store;
    // 250 replaces the usual 100 starting coins.
    Loaded l(store, Module_DataReadOnly{250});
    EXPECT_EQ(l.data.Coin.value(), 250);
    EXPECT_EQ(store.get("Coin"), StoredValue{250});
}

TEST(Module_DataSave, LoadsWhatIsSavedAndWritesItBackUnchanged) {
    MemoryKeyValueStore store;
    // Keys not set here are missing from the store and take their defaults.
    store.setInt("Level", 17);
    store.setInt("Coin", 4321);
    store.setInt("SoundOn", 0);
    // This key has no "Of", unlike those of the left and right locations. Existing saves carry
    // that spelling, so changing it would lose their value.
    store.setInt("FurnitureLevelMiddle", 3);
    store.setString("ListOfUnlockObjOfPearl", "7_1+7_2+7_5");
    store.setString("ListOfUnlockStatusWith1Of3", "0110");
    Loaded l(store);
    EXPECT_EQ(l.data.Level.value(), 17);
    // With no level stored ahead, the saved level and the observable one agree.
    EXPECT_EQ(l.data.SavedLevel(), 17);
    EXPECT_EQ(l.data.Coin.value(), 4321);
    EXPECT_FALSE(l.data.SoundOn.value());
    EXPECT_EQ(l.data.M_FurnitureLevelOfMiddle.value(), 3);
    EXPECT_EQ(l.data.M_ListOfUnlockObjOfPearl.value(), "7_1+7_2+7_5");
    EXPECT_EQ(l.data.M_ListOfUnlockStatusWith1Of3.value(), "0110");
    // Loading writes back too, so this shows that the round trip does not alter a value.
    EXPECT_EQ(store.get("Coin"), StoredValue{4321});
    EXPECT_EQ(store.get("ListOfUnlockObjOfPearl"), StoredValue{std::string("7_1+7_2+7_5")});
}

TEST(Module_DataSave, BooleansAreTrueOnlyForTheStoredOne) {
    // A stored 2 or 100 is not taken as true, although C++ would convert it so; it loads as false
    // and is written back as 0.
    for (int stored : {1, 0, 2, -1, 100}) {
        MemoryKeyValueStore store;
        store.setInt("VibrationOn", stored);
        Loaded l(store);
        EXPECT_EQ(l.data.VibrationOn.value(), stored == 1) << stored;
        // The first delivery rewrites it in the proper form.
        EXPECT_EQ(store.get("VibrationOn"), StoredValue{stored == 1 ? 1 : 0}) << stored;
    }
}

TEST(Module_DataSave, AValueOfTheWrongKindReadsAsTheDefault) {
    MemoryKeyValueStore store;
    // The text "500" is not converted to a number. The coins fall back to 100, and that replaces
    // the text in the store.
    store.setString("Coin", "500");
    store.setString("SoundOn", "yes");
    store.setInt("ListOfUnlockObjOfTools", 7);
    store.setInt("Level", 9);  // the right kind, to see the others do not disturb it
    Loaded l(store);
    EXPECT_EQ(l.data.Coin.value(), 100);
    EXPECT_TRUE(l.data.SoundOn.value());
    EXPECT_EQ(l.data.M_ListOfUnlockObjOfTools.value(), "4_1_1");
    EXPECT_EQ(l.data.Level.value(), 9);
    EXPECT_EQ(store.get("Coin"), StoredValue{100});
    EXPECT_EQ(store.get("ListOfUnlockObjOfTools"), StoredValue{std::string("4_1_1")});
}

TEST(Module_DataSave, ChangesAreWrittenAtOnceAndEqualValuesNeitherNotifyNorWrite) {
    MemoryKeyValueStore store;
    Loaded l(store);
    std::vector<int> heard;
    // Listens for changes only: the current 100 is not delivered, which is why heard ends up with
    // 140 alone. The Disposable has to be kept for as long as the listening should last.
    Disposable listening = l.data.Coin.subscribeChanges([&](const int& coins) { heard.push_back(coins); });
    // Loading has already written the defaults, so the counts below are measured from here.
    const auto writesAfterLoad = store.writeCount();

    l.data.Coin = 140;
    EXPECT_EQ(store.get("Coin"), StoredValue{140});
    EXPECT_EQ(store.writeCount(), writesAfterLoad + 1);

    // Three assignments of the value already held: coins at 140, and sound and pearls at their
    // defaults. None may add a write.
    l.data.Coin = 140;
    l.data.SoundOn = true;
    l.data.M_ListOfUnlockObjOfPearl = std::string("7_1+7_2");
    EXPECT_EQ(store.writeCount(), writesAfterLoad + 1);
    EXPECT_EQ(heard, std::vector<int>{140});

    // Add puts a plus sign between the ids, so 7_3 goes to the end of the existing list.
    l.data.M_ListOfUnlockObjOfPearl = IdList::Add(l.data.M_ListOfUnlockObjOfPearl.value(), "7_3");
    l.data.SoundOn = false;
    EXPECT_EQ(store.get("ListOfUnlockObjOfPearl"), StoredValue{std::string("7_1+7_2+7_3")});
    EXPECT_EQ(store.get("SoundOn"), StoredValue{0});
}

// The next level is stored ahead of time, so a game that stops here resumes at 6 while the running
// one still shows 5.
TEST(Module_DataSave, PreSaveLevelStoresTheNextLevelButKeepsTheObservable) {
    MemoryKeyValueStore store;
    store.setInt("Level", 5);
    {
        Loaded l(store);
        std::vector<int> heard;
        Disposable listening =
            l.data.Level.subscribeChanges([&](const int& level) { heard.push_back(level); });
        l.data.M_PreSaveLevel();
        EXPECT_EQ(l.data.Level.value(), 5);
        // SavedLevel stays at 5 here, so it must not be used to find out what the store holds.
        EXPECT_EQ(l.data.SavedLevel(), 5);
        EXPECT_EQ(store.get("Level"), StoredValue{6});
        EXPECT_TRUE(heard.empty());
    }
    // A second Loaded on the same store stands for a restart; the inner scope has ended the first
    // one.
    Loaded restarted(store);
    EXPECT_EQ(restarted.data.Level.value(), 6);
}

// A damaged or hand-edited save is brought into the values the game can play and pay with.
TEST(Module_DataSave, SavedNumbersOutsideTheirRangeAreBroughtBackOnLoad) {
    struct Case {
        const char* key;
        int stored;
        int loaded;
    };
    // The level is kept within 1 to 100000 and the percentage within 0 to 100. The unlock index
    // may go down to -1, so -7 becomes -1 and not 0. Coins have a floor of 0, but the largest
    // 32-bit number passes unchanged.
    const std::vector<Case> cases = {
        {"Level", 2147483647, 100000},
        {"Level", -4, 1},
        {"ShowLevel", 0, 1},
        {"Coin", -50, 0},
        {"VipLevel", -1, 0},
        {"FurnitureLevelOfLeft", 0, 1},
        {"NowUnlockPercent", 250, 100},
        {"NowUnlockPercent", -1, 0},
        {"IndexOfUnlockObjWith1Of3", -7, -1},
        {"Coin", 2147483647, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        // A new store for each case, as several cases use the same key.
        MemoryKeyValueStore store;
        store.setInt(c.key, c.stored);
        Loaded l(store);
        EXPECT_EQ(store.get(c.key), StoredValue{c.loaded}) << "the save holds the playable value";
    }
    MemoryKeyValueStore store;
    store.setInt("Level", 2147483647);
    Loaded l(store);
    // The loop looked at the store; this checks that the running game sees the corrected level as
    // well.
    EXPECT_EQ(l.data.Level.value(), 100000);
}

// Held writes reach the store together, and reads see them before they do.
TEST(Module_DataSave, HeldChangesAreStoredTogetherOnCommit) {
    MemoryKeyValueStore store;
    Loaded l(store);
    // True means this caller began the hold and has to commit it. A nested caller gets false and
    // must leave the commit to the first.
    ASSERT_TRUE(l.data.M_HoldChanges());
    EXPECT_FALSE(l.data.M_HoldChanges()) << "the first holder commits";
    const std::size_t writes = store.writeCount();
    l.data.Coin = 500;
    l.data.Level = 2;
    l.data.Level = 3;
    // The level is 3 by now, so this queues 4 as the last write of that key.
    l.data.M_PreSaveLevel();
    EXPECT_EQ(store.writeCount(), writes);
    // The store still has the old coins, although the observable was set to 500.
    EXPECT_EQ(store.get("Coin"), StoredValue{100});
    EXPECT_TRUE(l.data.M_CommitChanges());
    // The whole batch counts as one write, however many keys it holds.
    EXPECT_EQ(store.writeCount(), writes + 1);
    EXPECT_EQ(store.get("Coin"), StoredValue{500});
    EXPECT_EQ(store.get("Level"), StoredValue{4}) << "the latest write of a key wins";
    EXPECT_FALSE(l.data.M_HoldingChanges());
    // The hold ended with the commit, so this change is stored at once again.
    l.data.Coin = 600;
    EXPECT_EQ(store.get("Coin"), StoredValue{600});
}

}  // namespace
}  // namespace atelier
