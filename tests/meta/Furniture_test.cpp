// The furniture service on the real game: the saved slot lists repaired at start-up, the room built from
// them, and an upgrade's saved values and its delayed, animated placement.
#include <gtest/gtest.h>

#include <string>

#include "app/MainSceneInstaller.h"
#include "meta/FurnitureCreate.h"
#include "meta/FurnitureFacade.h"
#include "platform/scene/game_object.h"
#include "save/Module_DataSave.h"
#include "shared/events/MetaEvents.h"
#include "support/game_harness.h"

namespace atelier {
namespace furniture_service_test {

using testing::GameHarness;

// The game up to its main scene, with the room's first build done, on a save that holds `saved`.
struct Room {
    explicit Room(const std::map<std::string, std::string>& saved = {}, int leftLevel = 1) {
        for (const auto& [key, value] : saved) h.memoryStore.setString(key, value);
        h.memoryStore.setInt("FurnitureLevelOfLeft", leftLevel);
        h.start();
        h.runUntil("Event_GameStateChange", "_GameStateChange", "InitMainScene");
        h.advance(0.3);
    }
    FurnitureCreate& create() { return *h.game->mainScene()->furnitureCreate; }
    Module_DataSave& save() { return *h.game->initScene()->dataSave; }
    // The name of what stands in a slot, empty when nothing does.
    std::string in(FurnitureLocation location, int slot) {
        Transform* t = create().Slot(location, slot);
        if (!t || t->childCount() == 0) return {};
        return t->child(0).gameObject().name();
    }
    float partScale(FurnitureLocation location, int slot) {
        Transform* t = create().Slot(location, slot);
        return t && t->childCount() > 0 && t->child(0).childCount() > 0 ? t->child(0).child(0).localScale().x
                                                                        : -1.0f;
    }
    GameHarness h;
};

// What the store holds under `key`, as text.
std::string stored(const GameHarness& h, const char* key) {
    const auto value = h.store.get(key);
    if (!value) return "(none)";
    if (const auto* text = std::get_if<std::string>(&*value)) return *text;
    return std::to_string(std::get<std::int32_t>(*value));
}

struct Repair {
    const char* saved;
    const char* repaired;
};

TEST(FurnitureInitialization, SavedSlotListsGetTheirFourSlots) {
    const Repair cases[] = {
        {"", "-1_-1_-1_-1"},             // a fresh save: four empty slots
        {"2", "2_-1_-1_-1"},             // too short: padded with empty slots
        {"-1_1", "-1_1_-1_-1"},          //
        {"1_2_3_4", "1_2_3_4"},          // whole
        {"1_-1_2_-1_3", "1_-1_2_-1_3"},  // longer than the base: kept, the extra entry stands nowhere
    };
    for (const Repair& c : cases) {
        Room room({{"ListOfFurnitureShowOfLeft", c.saved}, {"ListOfFurnitureShowOfRight", c.saved}}, 4);
        EXPECT_EQ(room.save().M_ListOfFurnitureShowOfLeft.value(), c.repaired) << c.saved;
        EXPECT_EQ(room.save().M_ListOfFurnitureShowOfRight.value(), c.repaired) << c.saved;
        EXPECT_EQ(room.save().M_ListOfFurnitureShowOfMiddle.value(), "-1_-1_-1_-1");
        EXPECT_EQ(stored(room.h, "ListOfFurnitureShowOfLeft"), c.repaired) << "saved as well";
    }
}

TEST(FurnitureCreate, TheRoomIsBuiltFromTheSavedSlots) {
    // Left item 1 (the heart rug) lies in slot 3, item 3 (the fern) stands in slot 0; id 99 is no item.
    Room room({{"ListOfFurnitureShowOfLeft", "3_-1_99_1"}, {"ListOfFurnitureShowOfMiddle", "1_x_-5_-1"}}, 4);
    EXPECT_EQ(room.in(FurnitureLocation::Left, 0), "Furniture_Plant_Fern");
    EXPECT_EQ(room.in(FurnitureLocation::Left, 1), "");
    EXPECT_EQ(room.in(FurnitureLocation::Left, 2), "") << "an id the document does not hold leaves it empty";
    EXPECT_EQ(room.in(FurnitureLocation::Left, 3), "Furniture_Rug_Heart");
    EXPECT_EQ(room.in(FurnitureLocation::Middle, 0), "Furniture_Dresser_Cream");
    EXPECT_EQ(room.in(FurnitureLocation::Middle, 1), "") << "an entry that is no number is an empty slot";
    EXPECT_EQ(room.in(FurnitureLocation::Middle, 2), "");
    EXPECT_FLOAT_EQ(room.partScale(FurnitureLocation::Left, 0), 1.0f) << "no animation at the first build";
    EXPECT_EQ(room.h.find("@sound", "clip", FurnitureCreate::kUpgradeSound), nullptr);
}

TEST(FurnitureFacade, AnUpgradeSavesAtOnceAndTheRoomShowsItAfterEightTenthsOfASecond) {
    Room room;
    FurnitureFacade& facade = *room.h.game->initScene()->furnitureFacade;
    EXPECT_EQ(facade.M_Price(FurnitureLocation::Left), 30);
    room.h.engine.bus().publish(Event_UpgradeFurnitureLevel{FurnitureLocation::Left});
    // Left item 1 goes into slot 3.
    EXPECT_EQ(room.save().M_ListOfFurnitureShowOfLeft.value(), "-1_-1_-1_1");
    EXPECT_EQ(room.save().M_FurnitureLevelOfLeft.value(), 2);
    EXPECT_EQ(stored(room.h, "ListOfFurnitureShowOfLeft"), "-1_-1_-1_1");
    EXPECT_EQ(stored(room.h, "FurnitureLevelOfLeft"), "2");
    EXPECT_EQ(facade.M_Price(FurnitureLocation::Left), 60) << "the next item's price";

    room.h.advance(0.78);
    EXPECT_EQ(room.in(FurnitureLocation::Left, 3), "") << "not yet";
    room.h.advance(0.05);
    EXPECT_EQ(room.in(FurnitureLocation::Left, 3), "Furniture_Rug_Heart");
    EXPECT_LT(room.partScale(FurnitureLocation::Left, 3), 0.5f) << "it grows in";
    EXPECT_NE(room.h.find("@sound", "clip", FurnitureCreate::kUpgradeSound), nullptr);
    room.h.advance(0.25);
    EXPECT_FLOAT_EQ(room.partScale(FurnitureLocation::Left, 3), 1.0f) << "grown by 1.05 s";
}

TEST(FurnitureFacade, AnItemInAnOccupiedSlotReplacesTheOldOneAfterItShrinksAway) {
    // Left items 1-4 bought: the fern (3) stands in slot 0; item 5, the cream lamp, goes there too.
    Room room({{"ListOfFurnitureShowOfLeft", "3_2_4_1"}}, 5);
    room.h.engine.bus().publish(Event_UpgradeFurnitureLevel{FurnitureLocation::Left});
    EXPECT_EQ(room.save().M_ListOfFurnitureShowOfLeft.value(), "5_2_4_1");
    room.h.advance(0.92);
    EXPECT_EQ(room.in(FurnitureLocation::Left, 0), "Furniture_Plant_Fern");
    const float shrinking = room.partScale(FurnitureLocation::Left, 0);
    EXPECT_GT(shrinking, 0.0f);
    EXPECT_LT(shrinking, 0.9f);
    room.h.advance(0.2);
    EXPECT_EQ(room.in(FurnitureLocation::Left, 0), "Furniture_FloorLamp_Cream");
    EXPECT_EQ(room.create().Slot(FurnitureLocation::Left, 0)->childCount(), 1u) << "a slot holds one piece";
    room.h.advance(0.3);
    EXPECT_FLOAT_EQ(room.partScale(FurnitureLocation::Left, 0), 1.0f);
}

TEST(FurnitureFacade, ACompleteLocationBuysNothingMore) {
    Room room({{"ListOfFurnitureShowOfLeft", "5_8_6_7"}}, 9);
    FurnitureFacade& facade = *room.h.game->initScene()->furnitureFacade;
    EXPECT_TRUE(facade.M_IsMax(FurnitureLocation::Left));
    room.h.engine.bus().publish(Event_UpgradeFurnitureLevel{FurnitureLocation::Left});
    room.h.advance(1.2);
    EXPECT_EQ(room.save().M_FurnitureLevelOfLeft.value(), 9);
    EXPECT_EQ(room.save().M_ListOfFurnitureShowOfLeft.value(), "5_8_6_7");
    EXPECT_EQ(room.in(FurnitureLocation::Left, 1), "Furniture_Sofa_Rose");
}

}  // namespace furniture_service_test
}  // namespace atelier
