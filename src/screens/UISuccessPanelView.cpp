// The success screen's layout on the 720 x 1280 canvas: a dimmed stage, the photo card with its ribbon in
// the upper middle, the coins of the reward under it, the plate of the object being earned, and the Claim
// button at the bottom.
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/ui_builder.h"
#include "screens/PanelViewParts.h"
#include "screens/UISuccessPanel.h"

namespace atelier {
namespace {

// The photo keeps the shape of its render target.
constexpr glm::vec2 kPhotoSize{396.0f, 534.0f};
constexpr glm::vec2 kCardSize{440.0f, 600.0f};

void buildMessage(GameObject& root, SpriteAtlas& atlas) {
    GameObject& message = createUiObject(root, "Message");
    placeUi(message, kMiddle, kCardSize, {0, 150});
    addSlicedBackground(message, atlas.GetSprite("PhotoCard"));

    // The photo sits a little high on the card, with the wider edge at the bottom.
    addTexturePicture(message, "Picture", nullptr, kMiddle, kPhotoSize, {0, 10});

    // The ribbon sits on the card's top edge, clear of the photo.
    addPicture(message, "Img_Ribbon", atlas.GetSprite("SuccessRibbon"), {0.5f, 1.0f}, {380, 108}, {0, 34});
}

void buildReward(GameObject& root, SpriteAtlas& atlas) {
    // The dark pill stays in the middle; the coins and their amount sit in the group the screen places.
    addSlicedPicture(root, "Reward_Bg", atlas.GetSprite("Title_Bg"), kMiddle, {300, 88}, {0, -205});

    GameObject& reward = createUiObject(root, "Reward");
    placeUi(reward, kMiddle, {300, 88}, {0, -205});
    addPicture(reward, "Img_Coin", atlas.GetSprite("Icon_Coin"), kMiddle, {76, 76}, {-118, 2});
    addCaption(reward, "Text_Coin", "130", 54, kMiddle, {170, 80}, {-10, 2},
               {.shadow = true, .shadowColor = Color::fromBytes(90, 50, 80, 200), .wrap = false});
    addPicture(reward, "Img_Multiple", atlas.GetSprite("Multiple_2"), kMiddle, {80, 80}, {104, 4});
}

void buildUnlock(GameObject& root, SpriteAtlas& atlas) {
    GameObject& unlock = createUiObject(root, "Unlock");
    placeUi(unlock, kMiddle, {420, 168}, {0, -355});
    addSlicedBackground(unlock, atlas.GetSprite("Panel_Bg"));

    // The object's shadow, and its picture rising over it as the percentage grows; the screen gives both.
    addPicture(unlock, "Img_Unlock", nullptr, kMiddle, {128, 128}, {-110, 0}).preserveAspect = true;
    Image& slider = addPicture(unlock, "Img_UnlockSlider", nullptr, kMiddle, {128, 128}, {-110, 0});
    slider.preserveAspect = true;
    slider.type = Image::Type::Filled;
    slider.fillMethod = Image::FillMethod::Vertical;
    slider.fillOrigin = 0;
    slider.fillAmount = 0.0f;

    addCaption(unlock, "Text_Caption", "解锁进度", 30, kMiddle, {200, 44}, {70, 34},
               {.color = Color::fromBytes(200, 90, 135), .wrap = false});
    addCaption(unlock, "Tex_UnlockProcess", "0%", 60, kMiddle, {200, 72}, {70, -22},
               {.color = Color::fromBytes(255, 120, 165),
                .shadow = true,
                .shadowColor = Color::fromBytes(150, 50, 95, 190),
                .wrap = false});
    unlock.setActive(false);
}

void buildButtons(GameObject& root, SpriteAtlas& atlas) {
    Button& claim = addButton(root, "Btn_Claim", atlas.GetSprite("Button_Green"), {0.5f, 0.0f}, {420, 136},
                              {0, 128}, Image::Type::Sliced);
    addCaption(claim.gameObject(), "Text", "领取", 60, kMiddle, {400, 110}, {0, 4},
               {.shadow = true, .shadowColor = Color::fromBytes(40, 120, 80, 160), .wrap = false});
    addPicture(claim.gameObject(), "Img_AdsLoading", atlas.GetSprite("AdsLoading"), {1.0f, 0.5f}, {66, 66},
               {-70, 4});

    // The close button belongs to the reward-ad layout; this screen keeps it hidden.
    Button& close =
        addButton(root, "Btn_Close", atlas.GetSprite("Icon_Close"), {1.0f, 1.0f}, {84, 84}, {-60, -160});
    close.gameObject().setActive(false);
}

}  // namespace

void UISuccessPanel::BuildView(GameObject& root, SpriteAtlas& atlas) {
    // The stage is dimmed a little so that the card stands out.
    addFullImage(root, "Img_Bg", Color::fromBytes(60, 30, 55, 140)).raycastTarget = false;
    addPicture(root, "Img_Glow", atlas.GetSprite("TapLight"), kMiddle, {860, 860}, {0, 150}).color =
        Color::white().withAlpha(0.55f);

    buildMessage(root, atlas);
    buildReward(root, atlas);
    buildUnlock(root, atlas);
    buildButtons(root, atlas);
}

}  // namespace atelier
