// The shop room's screen on the real game, through the finger: the buy cards' states, buying with coins and
// through a reward ad, the screen stepping aside while a piece arrives, and leaving the room.
#include <gtest/gtest.h>

#include "furniture_test_support.h"
#include "meta/FurnitureCreate.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_probe.h"
#include "shared/Module_DataInGame.h"
#include "shared/events/GameFlowEvents.h"
#include "stand_in_panels.h"

namespace atelier {
namespace furniture_panel_test {

using Type = BuyFurnitureButton::ButtonType;
using testing::Count;
using testing::ShopRoom;
using testing::SpriteName;

const FurnitureLocation kLeft = FurnitureLocation::Left;
const FurnitureLocation kMiddle = FurnitureLocation::Middle;
const FurnitureLocation kRight = FurnitureLocation::Right;

// A path without a Text yields "(none)" rather than a null dereference, so a comparison fails with
// a readable value.
std::string caption(const ShopRoom& room, const std::string& path) {
    const Text* text = room.panel->find<Text>(path);
    return text ? text->text : "(none)";
}
// False covers three cases: the path finds nothing, the object is inactive, or one of its parents
// is.
bool shown(const ShopRoom& room, const std::string& path) {
    const GameObject* object = room.panel->findObject(path);
    return object && object->activeInHierarchy();
}

// One room sets up all three states side by side, so each card is checked against the others'
// conditions. The second half then buys, and shows that the state is worked out again from what is
// left.
TEST(BuyFurnitureButton, TheCoinsThePriceAndTheListChooseTheButtonsState) {
    // Exactly Left's first price (30); Middle's next piece is offered only through an ad; Right is complete.
    ShopRoom room(30, {{"FurnitureLevelMiddle", 4}, {"FurnitureLevelOfRight", 9}});
    ASSERT_TRUE(room.panel);
    // 30 coins against a price of 30: having exactly the price is enough to buy with coins.
    EXPECT_EQ(room.button(kLeft).M_ButtonType(), Type::UseCoin);
    EXPECT_EQ(SpriteName(room.panel->find<Image>("Btn_Left/Img_Bg")), "FurnitureBg_Money");
    EXPECT_EQ(SpriteName(room.panel->find<Image>("Btn_Left/Img_Presentation")),
              "FurnitureIcon_Furniture_Rug_Heart");
    EXPECT_EQ(caption(room, "Btn_Left/Text_Level"), "等级 1");
    EXPECT_EQ(caption(room, "Btn_Left/Coin/Text_Price"), "30");
    EXPECT_TRUE(shown(room, "Btn_Left/Coin"));
    EXPECT_FALSE(shown(room, "Btn_Left/Ads"));

    EXPECT_EQ(room.button(kMiddle).M_ButtonType(), Type::UseAds) << "an ad-only piece, whatever the coins";
    EXPECT_EQ(SpriteName(room.panel->find<Image>("Btn_Middle/Img_Bg")), "FurnitureBg_Ads");
    EXPECT_EQ(caption(room, "Btn_Middle/Text_Level"), "等级 4");
    EXPECT_FALSE(shown(room, "Btn_Middle/Coin"));
    EXPECT_TRUE(shown(room, "Btn_Middle/Ads"));

    // Level 9 ends the list, so there is no next piece to price: the caption drops the level
    // number, and both the coin and the ad parts are hidden.
    EXPECT_EQ(room.button(kRight).M_ButtonType(), Type::IsMax);
    EXPECT_EQ(SpriteName(room.panel->find<Image>("Btn_Right/Img_Bg")), "FurnitureBg_Max");
    EXPECT_EQ(SpriteName(room.panel->find<Image>("Btn_Right/Img_Presentation")), "Furniture_Right_0");
    EXPECT_EQ(caption(room, "Btn_Right/Text_Level"), "最高级");
    EXPECT_FALSE(shown(room, "Btn_Right/Coin"));
    EXPECT_FALSE(shown(room, "Btn_Right/Ads"));

    // Buying with the exact coins leaves none: the next piece (60) needs an ad.
    ASSERT_TRUE(room.h.tap("Btn_Left"));
    // 30 - 30 = 0 coins, and Left moves from level 1 to 2.
    EXPECT_EQ(room.save().Coin.value(), 0);
    EXPECT_EQ(room.save().M_FurnitureLevelOfLeft.value(), 2);
    EXPECT_EQ(room.button(kLeft).M_ButtonType(), Type::UseAds);
    EXPECT_EQ(Count(room.h, "Event_UpgradeFurnitureLevel"), 1);

    // A complete location does nothing when pressed.
    room.h.advance(2.0);
    // The 2 s wait before this press matters: a buy hides the cards for 1.5 s and takes 0.2 s to
    // bring them back, and a press in that time is ignored whatever the card's state. The event
    // count must stay at the 1 left by Left's buy.
    ASSERT_TRUE(room.h.tap("Btn_Right"));
    EXPECT_EQ(Count(room.h, "Event_UpgradeFurnitureLevel"), 1);
    EXPECT_EQ(room.save().M_FurnitureLevelOfRight.value(), 9);
}

TEST(BuyFurnitureButton, AnAdBuysThePieceOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* profile;
        bool bought;
    };
    for (const Case c : {Case{"ready", true}, Case{"close-early", false}, Case{"no-fill", false}}) {
        // Zero coins force the ad route; with 5000 coins the same Middle piece is bought for 40
        // coins instead.
        ShopRoom room(0, {}, *AdProfileNamed(c.profile));
        room.h.advance(3.0);  // the service is up and has an ad (or has failed to get one)
        ASSERT_EQ(room.button(kMiddle).M_ButtonType(), Type::UseAds) << c.profile;
        ASSERT_TRUE(room.h.tap("Btn_Middle")) << c.profile;
        // The request is published under every profile, even when no ad can be had, so this event
        // alone does not mean that anything was bought.
        const auto* open = room.h.find("Event_SDK_OpenRewardAd");
        ASSERT_TRUE(open) << c.profile;
        EXPECT_EQ(open->field("m_Name"), "RewardAd_UpgradeFurniture_");
        // The text is looked for in the whole dump, whichever field holds it. LEVEL_1 is the level
        // before the buy, not the level 2 it leads to.
        EXPECT_NE(open->fields.dump().find("Middle__LEVEL_1"), std::string::npos) << open->fields.dump();
        room.h.advance(8.0);
        EXPECT_EQ(room.save().M_FurnitureLevelOfMiddle.value(), c.bought ? 2 : 1) << c.profile;
        EXPECT_EQ(Count(room.h, "Event_UpgradeFurnitureLevel"), c.bought ? 1 : 0) << c.profile;
        EXPECT_EQ(room.save().Coin.value(), 0) << "an ad costs no coins";
    }
}

// Times from the press on Right: at 0.4 s the cards are gone and the camera has turned, at 0.8 s
// the piece stands in its slot, and at 0.4 + 0.4 + 0.9 = 1.7 s the cards are back and take
// touches.
TEST(UIFurniturePanel, ABuyHidesTheScreenWhileTheCameraTurnsToThePiece) {
    ShopRoom room(5000);
    room.h.advance(0.5);
    EXPECT_FLOAT_EQ(room.alpha(), 1.0f);
    ASSERT_TRUE(room.h.tap("Btn_Right"));
    room.h.advance(0.4);
    EXPECT_FLOAT_EQ(room.alpha(), 0.0f);
    EXPECT_NEAR(room.walk().M_Yaw(), 40.0f, 0.5f) << "turned to the Right location";
    // The tap's result is left unchecked on purpose: the proof is Left's level staying at 1
    // although the coins would cover it.
    room.h.tap("Btn_Left");
    EXPECT_EQ(room.save().M_FurnitureLevelOfLeft.value(), 1) << "hidden, the screen takes no touches";
    room.h.advance(0.4);
    // The piece arrives meanwhile.
    FurnitureCreate& create = *room.h.game->mainScene()->furnitureCreate;
    EXPECT_EQ(create.Slot(kRight, 3)->childCount(), 1u);
    room.h.advance(0.9);  // 1.5 s hidden, then 0.2 s back
    EXPECT_FLOAT_EQ(room.alpha(), 1.0f);
    // The same press that was ignored while hidden now buys, taking Left from 1 to 2.
    EXPECT_TRUE(room.h.tap("Btn_Left"));
    EXPECT_EQ(room.save().M_FurnitureLevelOfLeft.value(), 2);
}

// While a bought piece is shown the close button stays lit, and a tap on it leaves the room, whether the buy
// cards are still fading or already away.
TEST(UIFurniturePanel, TheCloseButtonStaysLitAndWorksWhileAPurchaseIsShown) {
    // 0.1 s falls within the fade and 0.8 s within the hidden stretch. Each needs its own room,
    // because the tap at the end closes the panel.
    for (const double after : {0.1, 0.8}) {
        SCOPED_TRACE(after);
        ShopRoom room(5000);
        room.h.advance(0.5);
        ASSERT_TRUE(room.h.tap("Btn_Right"));
        room.h.advance(after);
        EXPECT_LT(room.alpha(), 1.0f) << "the buy cards step aside";
        GameObject* close = room.panel->findObject("Btn_Close");
        ASSERT_TRUE(close);
        // The cards' group has dropped below 1 while this button's effective alpha has not, so the
        // button must not inherit their fade.
        EXPECT_FLOAT_EQ(groupAlphaOf(*close), 1.0f);
        // Being lit does not prove it can be pressed, so a reachable tap point is checked on its
        // own.
        ASSERT_TRUE(tapPointOf(room.h.engine.panels(), *close));
        ASSERT_TRUE(room.h.tap("Btn_Close"));
        room.h.advance(0.2);
        EXPECT_TRUE(room.h.find("Event_UI_ClsoeFurniturePanel"));
        EXPECT_FALSE(room.h.engine.panels().get(UIFurniturePanel::kName));
    }
}

TEST(UIFurniturePanel, TheCloseButtonLeavesTheRoomForTheStartScreen) {
    ShopRoom room(0);
    room.h.advance(0.5);
    ASSERT_TRUE(room.h.tap("Btn_Close"));
    // This must come before the clock moves on: recorded events stay findable, so the absence can
    // only be seen now.
    EXPECT_FALSE(room.h.find("Event_UI_ClsoeFurniturePanel")) << "after the fade";
    room.h.advance(0.2);
    EXPECT_TRUE(room.h.find("Event_UI_ClsoeFurniturePanel"));
    EXPECT_FALSE(room.h.engine.panels().get(UIFurniturePanel::kName));
    EXPECT_TRUE(room.h.find("Event_CameraChange", "_CameraType", "Idle_MainDefault"));
    room.h.advance(1.0);
    // Opening the room a second time shows that closing it left nothing behind that blocks the way
    // back in.
    EXPECT_TRUE(room.h.tap("Btn_Furniture")) << "the start screen is back, with its furniture button";
    room.h.advance(0.3);
    EXPECT_TRUE(room.h.engine.panels().get(UIFurniturePanel::kName));
}

TEST(UIFurniturePanel, WhatWasBoughtIsInTheRoomAfterARestart) {
    // The store is declared outside the inner block so that it outlives the first game, which is
    // destroyed before the second one starts from the same store.
    MemoryKeyValueStore store;
    {
        ShopRoom room(5000, {}, *AdProfileNamed("ready"), &store);
        ASSERT_TRUE(room.h.tap("Btn_Middle"));
        room.h.advance(2.0);
    }
    testing::GameHarness again({}, 1, &store);
    testing::RunToPanel(again, UIStartPanel::kName);
    FurnitureCreate& create = *again.game->mainScene()->furnitureCreate;
    ASSERT_EQ(create.Slot(kMiddle, 0)->childCount(), 1u);
    EXPECT_EQ(create.Slot(kMiddle, 0)->child(0).gameObject().name(), "Furniture_Dresser_Cream");
    // 5000 - 40 for the dresser = 4960, so the coins spent are saved along with the piece.
    EXPECT_EQ(again.game->initScene()->dataSave->Coin.value(), 4960);
}

}  // namespace furniture_panel_test
}  // namespace atelier

namespace atelier {
namespace furniture_panel_test {

TEST(UIFurniturePanel, OpensByItselfAfterABigLevelRewardAndTheLevelsEndGoesOnWhenClosed) {
    testing::GameHarness h;
    // The big-level reward screen as later work will have it: it hands on to the next level.
    testing::registerStandIn(h, "UIDayRewardPanel");
    testing::RunToPanel(h, UIStartPanel::kName);
    h.advance(0.5);
    h.engine.bus().publish(Event_BigLevelEnd{1});
    // No frame passes after the publish, so the flag must be set while the event is being handled.
    EXPECT_TRUE(h.game->initScene()->dataInGame->m_ShouldAutoOpenFurniturePanel);
    h.engine.bus().publish(Event_GameStateChange{GameStateChange::NextLevelPart1});
    h.advance(2.9);
    // 2.9 s and then 0.2 s more bracket the 3 s delay from both sides.
    EXPECT_FALSE(h.engine.panels().get(UIFurniturePanel::kName));
    h.advance(0.2);
    ASSERT_TRUE(h.engine.panels().get(UIFurniturePanel::kName)) << "3 s after the level's end";
    EXPECT_TRUE(h.find("Event_CameraChange", "_CameraType", "UI_Furniture"));
    h.advance(0.5);
    ASSERT_TRUE(h.tap("Btn_Close"));
    h.advance(0.2);
    EXPECT_FALSE(h.engine.panels().get(UIFurniturePanel::kName));
    // The second part of the level change waits for the room to close, and even then follows
    // later: not yet 0.2 s after the press, but there by 0.8 s.
    EXPECT_FALSE(h.find("Event_GameStateChange", "_GameStateChange", "NextLevelPart2"));
    h.advance(0.6);
    EXPECT_TRUE(h.find("Event_GameStateChange", "_GameStateChange", "NextLevelPart2"))
        << "the next model comes once the room is left";
    // The flag works once: the big level's end sets it, and it is down again after this visit.
    EXPECT_FALSE(h.game->initScene()->dataInGame->m_ShouldAutoOpenFurniturePanel);
}

}  // namespace furniture_panel_test
}  // namespace atelier
