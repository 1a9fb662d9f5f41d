// The big-level reward's layout on the 720 x 1280 canvas: the day's title and its "完成" badge at the top,
// the coin jar under turning rays in the middle with its coins springing out of the lid, the bonus under
// it, and Get (with its ad sign) over Continue at the bottom.
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/ui_builder.h"
#include "screens/PanelViewParts.h"
#include "screens/RewardScreenParts.h"
#include "screens/UIDayRewardPanel.h"

namespace atelier {
namespace {

constexpr glm::vec2 kDayJarAt{0, 60};

void buildDayJar(GameObject& root, SpriteAtlas& atlas) {
    addPicture(root, "Img_Light", atlas.GetSprite("Light_Rays"), kMiddle, {680, 680}, kDayJarAt);
    // Where the paid coins start flying: the jar's place; it shows nothing of its own.
    addPicture(root, "Img_CoinJar", nullptr, kMiddle, {260, 300}, kDayJarAt).color = Color::clear();
    placeUi(createUiObject(root, "CoinJar"), kMiddle, {0, 0}, kDayJarAt);
    placeUi(createUiObject(root, "Effect_Coin"), kMiddle, {0, 0}, kDayJarAt + glm::vec2(0, 150));
}

void buildDayTitle(GameObject& root, SpriteAtlas& atlas) {
    addCaption(root, "Tex_Day", "第 1 天", 84, kMiddle, {520, 110}, {0, 470},
               {.shadow = true, .shadowColor = Color::fromBytes(170, 60, 110, 220), .wrap = false});
    addPicture(root, "Img_Complete", atlas.GetSprite("DayComplete"), kMiddle, {240, 96}, {0, 370});
}

void buildDayCoins(GameObject& root, SpriteAtlas& atlas) {
    GameObject& title = createUiObject(root, "CoinTitle");
    placeUi(title, kMiddle, {300, 92}, {0, -230});
    addSlicedBackground(title, atlas.GetSprite("Title_Bg"));
    addPicture(title, "Img_Coin", atlas.GetSprite("Icon_Coin"), kMiddle, {76, 76}, {-96, 2});
    addCaption(title, "Tex_Coin", "390", 56, kMiddle, {180, 80}, {30, 2},
               {.shadow = true, .shadowColor = Color::fromBytes(90, 50, 80, 200), .wrap = false});
}

void buildDayButtons(GameObject& root, SpriteAtlas& atlas) {
    AddAdGetButton(root, atlas, "Img_AdsLoading", 250);

    Button& next = addButton(root, "Btn_Continue", atlas.GetSprite("Button_Grey"), {0.5f, 0.0f}, {260, 92},
                             {0, 120}, Image::Type::Sliced);
    addCaption(next.gameObject(), "Text", "继续", 44, kMiddle, {240, 80}, {0, 3},
               {.shadow = true, .shadowColor = Color::fromBytes(90, 90, 110, 160), .wrap = false});
}

}  // namespace

void UIDayRewardPanel::BuildView(GameObject& root, SpriteAtlas& atlas) {
    addFullImage(root, "Img_Bg", Color::fromBytes(60, 30, 55, 170)).raycastTarget = true;
    buildDayJar(root, atlas);
    buildDayTitle(root, atlas);
    buildDayCoins(root, atlas);
    buildDayButtons(root, atlas);
}

}  // namespace atelier
