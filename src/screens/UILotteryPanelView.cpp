// The lottery's layout on the 720 x 1280 canvas: the tip at the top, the object on offer on a card under
// golden rays, three gift boxes in a row with their open buttons under them, and Continue at the bottom.
#include <string>

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/ui_builder.h"
#include "screens/PanelViewParts.h"
#include "screens/UILotteryPanel.h"

namespace atelier {
namespace {

// Distance between the centres of neighbouring boxes. A box is 210 wide, so 20 stays free between
// two, and the row spans 2 * 230 + 210 = 670 of the group's 720.
constexpr float kGiftBoxSpacing = 230.0f;

void buildLotteryPrize(GameObject& root, SpriteAtlas& atlas) {
    addCaption(root, "Tip", "打开礼盒, 赢取新物品!", 50, kMiddle, {660, 80}, {0, 470},
               {.shadow = true, .shadowColor = Color::fromBytes(170, 60, 110, 220), .wrap = false});
    addPicture(root, "Img_Light", atlas.GetSprite("Light_Rays"), kMiddle, {540, 540}, {0, 260});
    addSlicedPicture(root, "Img_TitleCard", atlas.GetSprite("Reel_Card"), kMiddle, {230, 230}, {0, 260});
    // No sprite yet, since the picture depends on the object on offer. Keeping the aspect fits one
    // that isn't square into the 180 x 180 area unstretched.
    addPicture(root, "Img_Title", nullptr, kMiddle, {180, 180}, {0, 260}).preserveAspect = true;
}

// The caption's box follows from the button's size: a 190 x 84 button gets 170 x 74. A captionX
// other than 0 moves the text aside to make room for a sign.
Button& addLotteryButton(GameObject& parent, const char* name, const char* face, const char* caption,
                          glm::vec2 size, glm::vec2 at, SpriteAtlas& atlas, float captionX = 0.0f) {
    Button& button = addButton(parent, name, atlas.GetSprite(face), kMiddle, size, at, Image::Type::Sliced);
    addCaption(button.gameObject(), "Text", caption, 40, kMiddle, {size.x - 20.0f, size.y - 10.0f}, {captionX, 3},
               {.shadow = true, .shadowColor = Color::fromBytes(60, 60, 90, 150), .wrap = false});
    return button;
}

void buildGiftBox(GameObject& group, int index, SpriteAtlas& atlas) {
    GameObject& box = createUiObject(group, "GiftBox_" + std::to_string(index + 1));
    // Index 0, 1, 2 gives x = -230, 0, 230, while the names count from 1.
    placeUi(box, kMiddle, {210, 330}, {kGiftBoxSpacing * static_cast<float>(index - 1), 0});
    addPicture(box, "Img_BoxClose", atlas.GetSprite("GiftBox_Close"), kMiddle, {200, 200}, {0, 50});
    addPicture(box, "Img_BoxOpen", atlas.GetSprite("GiftBox_Open"), kMiddle, {200, 200}, {0, 50});

    GameObject& coins = createUiObject(box, "ResultCoin");
    placeUi(coins, kMiddle, {200, 140}, {0, 40});
    addPicture(coins, "Img_Coin", atlas.GetSprite("Icon_Coin"), kMiddle, {84, 84}, {0, 36});
    addCaption(coins, "Tex_CoinNum", "300", 46, kMiddle, {200, 60}, {0, -34},
               {.shadow = true, .shadowColor = Color::fromBytes(120, 70, 20, 200), .wrap = false});
    addPicture(box, "Img_ResultObj", nullptr, kMiddle, {120, 120}, {0, 56}).preserveAspect = true;

    addLotteryButton(box, "Btn_OpenFree", "Button_Green", "免费", {190, 84}, {0, -120}, atlas);
    // Takes the same place as the free button and nothing is hidden here, so whoever drives the
    // box has to show one of the two.
    Button& ad = addLotteryButton(box, "Btn_OpenAd", "Button_Blue", "打开", {190, 84}, {0, -120}, atlas, -26);
    // Anchored to the right edge: on the 190-wide button its centre is at 95 - 42 = 53, so it
    // covers 25 to 81, clear of the caption's centre at -26.
    addPicture(ad.gameObject(), "Img_LoadingAds", atlas.GetSprite("AdsLoading"), {1.0f, 0.5f}, {56, 56}, {-42, 3});
}

}  // namespace

void UILotteryPanel::BuildView(GameObject& root, SpriteAtlas& atlas) {
    // The backdrop takes presses that miss the buttons, so they don't reach what lies behind the
    // panel.
    addFullImage(root, "Img_Bg", Color::fromBytes(60, 30, 55, 170)).raycastTarget = true;
    buildLotteryPrize(root, atlas);
    GameObject& group = createUiObject(root, "ChooseButtonGroup");
    placeUi(group, kMiddle, {720, 340}, {0, -120});
    for (int i = 0; i < 3; ++i) buildGiftBox(group, i, atlas);
    addLotteryButton(root, "Btn_Close", "Button_Grey", "继续", {260, 92}, {0, -470}, atlas);
}

}  // namespace atelier
