// The success screen's layout on the 720 x 1280 canvas: a dimmed stage, the photo card with its ribbon in
// the upper middle, the coins of the reward under it, the plate of the object being earned, and the Claim
// button at the bottom.
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "screens/UISuccessPanel.h"

namespace atelier {
namespace {

// The photo keeps the shape of its render target.
constexpr glm::vec2 kPhotoSize{396.0f, 534.0f};
constexpr glm::vec2 kCardSize{440.0f, 600.0f};

Image& addPicture(GameObject& parent, const char* name, SpriteAtlas& atlas, const char* sprite,
                  glm::vec2 anchor, glm::vec2 size, glm::vec2 at = {0, 0}) {
    GameObject& object = createUiObject(parent, name);
    placeUi(object, anchor, size, at);
    Image& image = object.addComponent<Image>();
    // No name: the screen gives the picture later.
    if (*sprite) image.sprite = atlas.GetSprite(sprite);
    image.raycastTarget = false;
    return image;
}

Text& addText(GameObject& parent, const char* name, const char* caption, int size, glm::vec2 boxSize,
              glm::vec2 at, Color shadow) {
    Text& text = addLabel(parent, name, caption, size, Color::white(), {0.5f, 0.5f}, boxSize, at);
    text.shadow = true;
    text.shadowColor = shadow;
    text.wrap = false;
    return text;
}

void buildMessage(GameObject& root, SpriteAtlas& atlas) {
    GameObject& message = createUiObject(root, "Message");
    placeUi(message, {0.5f, 0.5f}, kCardSize, {0, 150});
    Image& card = message.addComponent<Image>();
    card.sprite = atlas.GetSprite("PhotoCard");
    card.type = Image::Type::Sliced;
    card.raycastTarget = false;

    // The photo sits a little high on the card, with the wider edge at the bottom.
    GameObject& picture = createUiObject(message, "Picture");
    placeUi(picture, {0.5f, 0.5f}, kPhotoSize, {0, 10});
    RawImage& photo = picture.addComponent<RawImage>();
    photo.color = Color::white();
    photo.raycastTarget = false;

    // The ribbon sits on the card's top edge, clear of the photo.
    addPicture(message, "Img_Ribbon", atlas, "SuccessRibbon", {0.5f, 1.0f}, {380, 108}, {0, 34});
}

void buildReward(GameObject& root, SpriteAtlas& atlas) {
    // The dark pill stays in the middle; the coins and their amount sit in the group the screen places.
    Image& pill = addPicture(root, "Reward_Bg", atlas, "Title_Bg", {0.5f, 0.5f}, {300, 88}, {0, -205});
    pill.type = Image::Type::Sliced;

    GameObject& reward = createUiObject(root, "Reward");
    placeUi(reward, {0.5f, 0.5f}, {300, 88}, {0, -205});
    addPicture(reward, "Img_Coin", atlas, "Icon_Coin", {0.5f, 0.5f}, {76, 76}, {-118, 2});
    Text& coins =
        addText(reward, "Text_Coin", "130", 54, {170, 80}, {-10, 2}, Color::fromBytes(90, 50, 80, 200));
    coins.alignment = TextAnchor::MiddleCenter;
    addPicture(reward, "Img_Multiple", atlas, "Multiple_2", {0.5f, 0.5f}, {80, 80}, {104, 4});
}

void buildUnlock(GameObject& root, SpriteAtlas& atlas) {
    GameObject& unlock = createUiObject(root, "Unlock");
    placeUi(unlock, {0.5f, 0.5f}, {420, 168}, {0, -355});
    Image& plate = unlock.addComponent<Image>();
    plate.sprite = atlas.GetSprite("Panel_Bg");
    plate.type = Image::Type::Sliced;
    plate.raycastTarget = false;

    // The object's shadow, and its picture rising over it as the percentage grows.
    addPicture(unlock, "Img_Unlock", atlas, "", {0.5f, 0.5f}, {128, 128}, {-110, 0}).preserveAspect = true;
    Image& slider = addPicture(unlock, "Img_UnlockSlider", atlas, "", {0.5f, 0.5f}, {128, 128}, {-110, 0});
    slider.preserveAspect = true;
    slider.type = Image::Type::Filled;
    slider.fillMethod = Image::FillMethod::Vertical;
    slider.fillOrigin = 0;
    slider.fillAmount = 0.0f;

    Text& caption = addText(unlock, "Text_Caption", "解锁进度", 30, {200, 44}, {70, 34},
                            Color::fromBytes(255, 255, 255, 0));
    caption.color = Color::fromBytes(200, 90, 135);
    caption.shadow = false;
    addText(unlock, "Tex_UnlockProcess", "0%", 60, {200, 72}, {70, -22}, Color::fromBytes(150, 50, 95, 190))
        .color = Color::fromBytes(255, 120, 165);
    unlock.setActive(false);
}

void buildButtons(GameObject& root, SpriteAtlas& atlas) {
    GameObject& claim = createUiObject(root, "Btn_Claim");
    placeUi(claim, {0.5f, 0.0f}, {420, 136}, {0, 128});
    Image& face = claim.addComponent<Image>();
    face.sprite = atlas.GetSprite("Button_Green");
    face.type = Image::Type::Sliced;
    claim.addComponent<Button>();
    addText(claim, "Text", "领取", 60, {400, 110}, {0, 4}, Color::fromBytes(40, 120, 80, 160));
    addPicture(claim, "Img_AdsLoading", atlas, "AdsLoading", {1.0f, 0.5f}, {66, 66}, {-70, 4});

    // The close button belongs to the reward-ad layout; this screen keeps it hidden.
    GameObject& close = createUiObject(root, "Btn_Close");
    placeUi(close, {1.0f, 1.0f}, {84, 84}, {-60, -160});
    Image& cross = close.addComponent<Image>();
    cross.sprite = atlas.GetSprite("Icon_Close");
    close.addComponent<Button>();
    close.setActive(false);
}

}  // namespace

void UISuccessPanel::BuildView(GameObject& root, SpriteAtlas& atlas) {
    // The stage is dimmed a little so that the card stands out.
    addFullImage(root, "Img_Bg", Color::fromBytes(60, 30, 55, 140)).raycastTarget = false;
    addPicture(root, "Img_Glow", atlas, "TapLight", {0.5f, 0.5f}, {860, 860}, {0, 150}).color =
        Color::white().withAlpha(0.55f);

    buildMessage(root, atlas);
    buildReward(root, atlas);
    buildUnlock(root, atlas);
    buildButtons(root, atlas);
}

}  // namespace atelier
