// The shop room screen's layout on the 720 x 1280 canvas: the close button in the top-left corner (the coin
// counter has the top-right one), a title, and the three buy cards along the bottom, under the room.
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/ui_builder.h"
#include "screens/PanelViewParts.h"
#include "screens/UIFurniturePanel.h"

namespace atelier {
namespace {

constexpr glm::vec2 kBuyCardSize{212, 276};

// One buy card: background, the next piece's picture, the level caption, and at the bottom either the
// price (coin and number) or the ad sign.
void addBuyCard(GameObject& parent, const char* name, SpriteAtlas& atlas, float x) {
    GameObject& card = createUiObject(parent, name);
    placeUi(card, {0.5f, 0.0f}, kBuyCardSize, {x, 196});
    card.addComponent<Button>();
    // The background takes the finger for the card's button; the picture and captions show on top.
    GameObject& bgHolder = createUiObject(card, "Img_Bg");
    placeUi(bgHolder, kMiddle, kBuyCardSize);
    addSlicedBackground(bgHolder, atlas.GetSprite("FurnitureBg_Money"), Touch::Catches);

    addPicture(card, "Img_Presentation", atlas.GetSprite("Furniture_Left_1"), kMiddle, {160, 160}, {0, 18});
    addCaption(card, "Text_Level", "等级 1", 28, {0.5f, 1.0f}, {200, 40}, {0, -26},
               {.color = Color::fromBytes(120, 80, 105), .wrap = false});

    GameObject& coin = createUiObject(card, "Coin");
    placeUi(coin, {0.5f, 0.0f}, {180, 56}, {0, 40});
    addSlicedBackground(coin, atlas.GetSprite("Button_Green"));
    addPicture(coin, "Img_Coin", atlas.GetSprite("Coin"), {0.0f, 0.5f}, {56, 56}, {28, 0});
    addCaption(coin, "Text_Price", "0", 34, kMiddle, {110, 50}, {20, 2}, {.shadow = true, .wrap = false});

    GameObject& ads = createUiObject(card, "Ads");
    placeUi(ads, {0.5f, 0.0f}, {180, 56}, {0, 40});
    addSlicedBackground(ads, atlas.GetSprite("Button_Yellow"));
    addPicture(ads, "Img_AdsState", atlas.GetSprite("AdsLoading"), {0.0f, 0.5f}, {50, 50}, {34, 0});
    addCaption(ads, "Text_Free", "免费", 32, kMiddle, {110, 50}, {22, 2}, {.shadow = true, .wrap = false});
}

}  // namespace

void UIFurniturePanel::BuildView(GameObject& root, SpriteAtlas& atlas) {
    addButton(root, "Btn_Close", atlas.GetSprite("Icon_Close"), {0.0f, 1.0f}, {92, 92}, {66, -72});
    GameObject& title = createUiObject(root, "Title");
    placeUi(title, {0.5f, 1.0f}, {300, 76}, {0, -170});
    addSlicedBackground(title, atlas.GetSprite("Title_Bg"));
    addCaption(title, "Text_Title", "我的小屋", 40, kMiddle, {280, 70}, {0, 2},
               {.shadow = true, .wrap = false});

    addBuyCard(root, "Btn_Left", atlas, -232);
    addBuyCard(root, "Btn_Middle", atlas, 0);
    addBuyCard(root, "Btn_Right", atlas, 232);
}

}  // namespace atelier
