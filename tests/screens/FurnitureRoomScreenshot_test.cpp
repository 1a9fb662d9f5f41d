// The shop room after a round of purchases, drawn headless. Set ATELIER_SCREENSHOT_DIR to keep the
// pictures for a look.
#include <gtest/gtest.h>

#include "app/MainSceneInstaller.h"
#include "meta/FurnitureConfig.h"
#include "meta/FurnitureCreate.h"
#include "platform/headless/headless_display.h"
#include "platform/math/vector_math.h"
#include "save/Module_DataSave.h"
#include "screens/UIFurniturePanel.h"
#include "screens/UIStartPanel.h"
#include "screens_test_support.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/MetaEvents.h"
#include "shared/records/CameraType.h"

namespace atelier {
namespace furniture_room_shot_test {

using testing::GameHarness;
using testing::KeepScreenshot;
using testing::RunToPanel;
using testing::Services;
using testing::Shot;

// Buys through the real buttons, then checks the result twice: in the saved levels and in the
// objects standing in the room's slots.
TEST(FurnitureRoomScreenshot, EightPurchasesFurnishTheRoom) {
    GameHarness h;
    HeadlessDisplay display({720, 1280});
    h.engine.setDisplay(&display);
    ASSERT_TRUE(RunToPanel(h, UIStartPanel::kName));
    // The coins have to cover all eight purchases, since a tap that buys nothing would leave the
    // levels and the count below short.
    Services(h).dataSave->Coin = 5000;
    h.engine.bus().publish(Event_ShowStartButton{});
    h.advance(1.5);
    ASSERT_TRUE(h.tap("Btn_Furniture"));
    ASSERT_TRUE(h.runUntil("@panel", "panel", UIFurniturePanel::kName));
    h.advance(1.0);
    KeepScreenshot(Shot(h, display), "furniture_room_empty.png");

    const char* buttons[] = {"Btn_Left", "Btn_Middle", "Btn_Right"};
    // The taps go round the three buttons, so left and middle are bought three times (i = 0, 3, 6
    // and 1, 4, 7) and right twice (i = 2, 5). With levels that start at 1, that gives 4, 4 and 3.
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(h.tap(buttons[i % 3])) << i;
        // The first purchase also waits 2.4 seconds in all, split into 1.0 and 1.4 so that a
        // picture can be taken while the piece is being placed.
        h.advance(i == 0 ? 1.0 : 2.4);
        if (i == 0) KeepScreenshot(Shot(h, display), "furniture_room_placing.png");
        h.advance(i == 0 ? 1.4 : 0.0);
    }
    EXPECT_EQ(Services(h).dataSave->M_FurnitureLevelOfLeft.value(), 4);
    EXPECT_EQ(Services(h).dataSave->M_FurnitureLevelOfMiddle.value(), 4);
    EXPECT_EQ(Services(h).dataSave->M_FurnitureLevelOfRight.value(), 3);

    // The room seen from where the camera turns after each purchase.
    FurnitureCreate& create = *h.game->mainScene()->furnitureCreate;
    int placed = 0;
    for (FurnitureLocation location :
         {FurnitureLocation::Left, FurnitureLocation::Middle, FurnitureLocation::Right})
        for (int slot = 0; slot < 4; ++slot)
            if (Transform* t = create.Slot(location, slot)) placed += static_cast<int>(t->childCount());
    // One object for each purchase: 3 + 3 + 2.
    EXPECT_EQ(placed, 8);
    ASSERT_TRUE(h.tap("Btn_Close"));
    h.advance(1.0);
    // The enum value serves as the child index, so the order of the virtual cameras in the stage
    // has to match CameraType.
    Transform& camera =
        h.game->mainScene()->stage.virtualCameras->child(static_cast<std::size_t>(CameraType::UI_Furniture));
    const Vector3 euler = rotationToEuler(camera.rotation());
    h.engine.bus().publish(Event_UI_OpenFurniturePanel{});
    h.advance(0.6);
    // Closed by name rather than through its button, so that the pictures show the room without
    // the panel over it.
    h.engine.panels().close(UIFurniturePanel::kName);
    for (float yaw : {-40.0f, 0.0f, 40.0f}) {
        // The pitch is kept, while the yaw is absolute and the roll is set to 0, so the three
        // views don't add up.
        camera.setRotation(eulerToRotation({euler.x, yaw, 0.0f}));
        KeepScreenshot(Shot(h, display),
                       "furniture_room_yaw" + std::to_string(static_cast<int>(yaw)) + ".png");
    }
}

}  // namespace furniture_room_shot_test
}  // namespace atelier

namespace atelier {
namespace furniture_room_shot_test {

TEST(FurnitureRoomScreenshot, TheCompleteRoom) {
    testing::GameHarness h;
    HeadlessDisplay display({720, 1280});
    h.engine.setDisplay(&display);
    // The save is filled before the game starts up, so the room is furnished from stored data and
    // not by purchases.
    for (const char* key : {"FurnitureLevelOfLeft", "FurnitureLevelMiddle", "FurnitureLevelOfRight"})
        h.memoryStore.setInt(key, 9);
    // Four entries and no -1, so no slot is left empty; the check of every slot below depends on
    // that.
    h.memoryStore.setString("ListOfFurnitureShowOfLeft", "5_8_6_7");
    h.memoryStore.setString("ListOfFurnitureShowOfMiddle", "7_5_8_6");
    h.memoryStore.setString("ListOfFurnitureShowOfRight", "5_7_8_6");
    ASSERT_TRUE(testing::RunToPanel(h, UIStartPanel::kName));
    FurnitureCreate& create = *h.game->mainScene()->furnitureCreate;
    // Exactly one child: 0 would be a slot left bare, 2 a piece put on top of another.
    for (FurnitureLocation location : kFurnitureLocations)
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(create.Slot(location, slot)->childCount(), 1u) << enumName(location) << " " << slot;
    h.engine.bus().publish(Event_ShowStartButton{});
    h.advance(3.0);
    KeepScreenshot(testing::Shot(h, display), "furniture_room_complete_start_screen.png");
    h.engine.bus().publish(Event_UI_OpenFurniturePanel{});
    h.advance(0.6);
    h.engine.panels().close(UIFurniturePanel::kName);
    Transform& camera =
        h.game->mainScene()->stage.virtualCameras->child(static_cast<std::size_t>(CameraType::UI_Furniture));
    const Vector3 euler = rotationToEuler(camera.rotation());
    for (float yaw : {-40.0f, 0.0f, 40.0f}) {
        camera.setRotation(eulerToRotation({euler.x, yaw, 0.0f}));
        // The cast to int keeps the decimals of std::to_string(float) out of the file name.
        KeepScreenshot(testing::Shot(h, display),
                       "furniture_room_complete_yaw" + std::to_string(static_cast<int>(yaw)) + ".png");
    }
}

}  // namespace furniture_room_shot_test
}  // namespace atelier
