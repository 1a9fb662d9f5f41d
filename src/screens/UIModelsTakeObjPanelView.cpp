// The salesman's offer on the 720 x 1280 canvas: the tip and the prize's category at the top, the reel in
// its golden frame in the middle (three cards scrolling behind a window with a flashing highlight), Get with
// its ad sign, and the decline link under it.
#include <string>

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/ui_builder.h"
#include "screens/PanelViewParts.h"
#include "screens/RewardScreenParts.h"
#include "screens/UIModelsTakeObjPanel.h"

namespace atelier {
namespace {

constexpr glm::vec2 kOfferReelAt{0, 60};
// An item's local y is its top edge; the selection window holds the item whose top is within -131..1, so the
// window spans -132..0 of the reel and an item that has just entered it fills it.
constexpr float kOfferItemSpacing = 132.0f;

void buildOfferReel(GameObject& root, SpriteAtlas& atlas) {
    GameObject& frame = createUiObject(root, "Roulettist");
    placeUi(frame, kMiddle, {236, 210}, kOfferReelAt);
    addSlicedBackground(frame, atlas.GetSprite("Reel_Frame"));

    // The mask is the selection window itself: the cards before and after the one in it stay hidden.
    GameObject& window = createUiObject(frame, "Viewport");
    placeUi(window, kMiddle, {150, kOfferItemSpacing}, {0, 0});
    window.addComponent<RectMask>();
    GameObject& reel = createUiObject(window, "ItemImage");
    placeUi(reel, kMiddle, {0, 0}, {0, kOfferItemSpacing * 0.5f});
    for (int i = 0; i < 3; ++i) {
        Image& card = addSlicedPicture(reel, "Item_" + std::to_string(i + 1), atlas.GetSprite("Reel_Card"),
                                       kMiddle, {124, 124}, {0, kOfferItemSpacing * static_cast<float>(i)});
        RectTransform& rect = *card.gameObject().getComponent<RectTransform>();
        rect.pivot = {0.5f, 1.0f};
        rect.setAnchoredPosition({0, kOfferItemSpacing * static_cast<float>(i) - 4.0f});
        // The picture is the item's first child; the panel gives it.
        addPicture(card.gameObject(), "Img_Item", nullptr, kMiddle, {104, 104}).preserveAspect = true;
    }

    GameObject& border = createUiObject(frame, "Border");
    placeUi(border, kMiddle, {0, 0}, {0, 0});
    addSlicedPicture(border, "Img_Window", atlas.GetSprite("未选中框"), kMiddle, {150, 150});
    addSlicedPicture(border, "Img_Highlight", atlas.GetSprite("Reel_Highlight"), kMiddle, {160, 160});
}

void buildOfferButtons(GameObject& root, SpriteAtlas& atlas) {
    AddAdGetButton(root, atlas, "Img_LoadingAds", 300);

    // The decline link: a text that takes the finger.
    Button& lose = addButton(root, "Btn_Lose", nullptr, {0.5f, 0.0f}, {300, 70}, {0, 170});
    if (Image* face = lose.gameObject().getComponent<Image>()) face->color = Color::clear();
    addCaption(lose.gameObject(), "Text", "不用了, 谢谢", 38, kMiddle, {300, 60}, {0, 0},
               {.color = Color::fromBytes(255, 240, 248), .shadow = true, .wrap = false});
}

}  // namespace

void UIModelsTakeObjPanel::BuildView(GameObject& root, SpriteAtlas& atlas) {
    addFullImage(root, "Img_Bg", Color::fromBytes(60, 30, 55, 170)).raycastTarget = true;
    addCaption(root, "Tip", "看广告, 转出推销员的好东西!", 44, kMiddle, {680, 70}, {0, 470},
               {.shadow = true, .shadowColor = Color::fromBytes(170, 60, 110, 220), .wrap = false});
    addCaption(root, "Text_Title", "新 ?", 72, kMiddle, {520, 100}, {0, 340},
               {.color = Color::fromBytes(255, 214, 90),
                .shadow = true,
                .shadowColor = Color::fromBytes(150, 80, 20, 220),
                .wrap = false});
    buildOfferReel(root, atlas);
    buildOfferButtons(root, atlas);
}

}  // namespace atelier
