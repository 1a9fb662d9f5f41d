// The playing screen's layout on the 720 x 1280 canvas: the title bar and progress bar at the top, the
// order card in the top-left corner, the next button at the right edge, the choice rows at the bottom and
// the prompt in the lower middle.
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "screens/ChooseButtonClick.h"
#include "screens/UIPlayingPanel.h"

namespace atelier {
namespace {

Image& addPicture(GameObject& parent, const char* name, SpriteAtlas& atlas, const char* sprite,
                  glm::vec2 anchor, glm::vec2 size, glm::vec2 at = {0, 0}, bool catches = false) {
    GameObject& object = createUiObject(parent, name);
    placeUi(object, anchor, size, at);
    Image& image = object.addComponent<Image>();
    image.sprite = atlas.GetSprite(sprite);
    image.raycastTarget = catches;
    return image;
}

Text& addText(GameObject& parent, const char* name, const char* caption, int size, glm::vec2 anchor,
              glm::vec2 boxSize, glm::vec2 at = {0, 0}) {
    Text& text = addLabel(parent, name, caption, size, Color::white(), anchor, boxSize, at);
    text.shadow = true;
    text.shadowColor = Color::fromBytes(150, 50, 95, 190);
    return text;
}

HorizontalLayoutGroup& addRowLayout(GameObject& row, float spacing) {
    auto& layout = row.addComponent<HorizontalLayoutGroup>();
    layout.childAlignment = TextAnchor::MiddleCenter;
    layout.spacing = spacing;
    layout.enabled = false;
    return layout;
}

void buildTitle(GameObject& root, SpriteAtlas& atlas) {
    // Step icons; the screen hides them whenever it opens.
    GameObject& icons = createUiObject(root, "TitleGroup");
    placeUi(icons, {0.5f, 1.0f}, {300, 60}, {0, -40});
    for (int i = 0; i < 3; ++i)
        addPicture(icons, "Icon", atlas, "未通关卡-图标", {0.5f, 0.5f}, {44, 44}, {-70.0f + 70.0f * i, 0});

    GameObject& bar = createUiObject(root, "TitleBg");
    placeUi(bar, {0.5f, 1.0f}, {320, 92}, {30, -118});
    Image& background = bar.addComponent<Image>();
    background.sprite = atlas.GetSprite("TitleBar_Bg");
    background.type = Image::Type::Sliced;
    background.raycastTarget = false;
    HorizontalLayoutGroup& layout = addRowLayout(bar, 0.0f);
    layout.padding = {52, 52, 0, 0};
    layout.childControlWidth = true;
    auto& fitter = bar.addComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter.enabled = false;
    Text& title = addText(bar, "Tex_Title", "", 44, {0.5f, 0.5f}, {216, 80}, {0, 3});
    title.wrap = false;

    GameObject& slider = createUiObject(root, "Slider_Process");
    placeUi(slider, {0.5f, 1.0f}, {400, 40}, {0, -206});
    Image& track = slider.addComponent<Image>();
    track.sprite = atlas.GetSprite("ProgressBar_Bg");
    track.type = Image::Type::Sliced;
    track.raycastTarget = false;
    GameObject& fill = createUiObject(slider, "Fill");
    Image& fillImage = fill.addComponent<Image>();
    fillImage.sprite = atlas.GetSprite("ProgressBar_Fill");
    fillImage.type = Image::Type::Sliced;
    fillImage.raycastTarget = false;
    Slider& s = slider.addComponent<Slider>();
    s.minValue = 0.0f;
    s.maxValue = 100.0f;
    s.fillRect = Ref<RectTransform>(fill.getComponent<RectTransform>());
    addText(slider, "Tex_Process", "0%", 32, {1.0f, 0.5f}, {110, 44}, {58, 2});
}

void buildOrder(GameObject& root, SpriteAtlas& atlas) {
    // The frame is what moves: the entrance brings it to the middle of the screen, large and tilted.
    Image& frame = addPicture(root, "OrderFrame", atlas, "OrderFrame", {0.0f, 1.0f}, {136, 156}, {84, -118});
    addPicture(frame.gameObject(), "Img_Order", atlas, "Order_1", {0.5f, 0.5f}, {108, 108}, {0, -6});
}

void buildNextButton(GameObject& root, SpriteAtlas& atlas) {
    GameObject& next = createUiObject(root, "Btn_Next");
    placeUi(next, {1.0f, 0.0f}, {140, 176}, {-76, 400});
    next.addComponent<Button>();
    addPicture(next, "Icon", atlas, "Icon_Next", {0.5f, 1.0f}, {132, 132}, {0, -66}, true);
    addText(next, "Text", "下一步", 30, {0.5f, 0.0f}, {140, 40}, {0, 20});
}

void buildChooseGroup(GameObject& root, SpriteAtlas& atlas) {
    GameObject& row = createUiObject(root, "ChooseGroup");
    placeUi(row, {0.5f, 0.0f}, {700, 176}, {0, 150});
    Image& band = row.addComponent<Image>();
    band.sprite = atlas.GetSprite("ChooseRow_Bg");
    band.type = Image::Type::Sliced;
    band.raycastTarget = false;
    HorizontalLayoutGroup& layout = addRowLayout(row, 14.0f);
    layout.padding = {16, 16, 0, 0};

    // The template: child 0 the choice's picture, child 1 its frame.
    GameObject& button = createUiObject(row, "ChooseButton");
    placeUi(button, {0.5f, 0.5f}, {148, 148});
    Image& card = button.addComponent<Image>();
    card.sprite = atlas.GetSprite("ChooseCard");
    card.type = Image::Type::Sliced;
    button.addComponent<Button>();
    button.addComponent<ChooseButtonClick>();
    GameObject& picture = createUiObject(button, "Img");
    placeUi(picture, {0.5f, 0.5f}, {104, 104});
    picture.addComponent<RawImage>().raycastTarget = false;
    Image& frame = addPicture(button, "Frame", atlas, "选中框", {0.5f, 0.5f}, {148, 148}, {0, 0}, true);
    frame.type = Image::Type::Sliced;
}

void buildNailPolish(GameObject& root, SpriteAtlas& atlas) {
    GameObject& chooser = createUiObject(root, "ChooseNailPolish");
    placeUi(chooser, {0.5f, 0.0f}, {700, 196}, {0, 150});
    Image& band = chooser.addComponent<Image>();
    band.sprite = atlas.GetSprite("ChooseRow_Bg");
    band.type = Image::Type::Sliced;
    band.raycastTarget = false;
    GameObject& row = createUiObject(chooser, "NailPolishGroup");
    placeUi(row, {0.5f, 0.5f}, {680, 180});
    addRowLayout(row, 18.0f);

    // The template: child 0 its card, child 1 the polish picture.
    GameObject& button = createUiObject(row, "PolishButton");
    placeUi(button, {0.5f, 0.5f}, {124, 164});
    button.addComponent<Button>();
    button.addComponent<ChooseButtonClick>();
    Image& card = addPicture(button, "Bg", atlas, "ChooseCard", {0.5f, 0.5f}, {124, 164}, {0, 0}, true);
    card.type = Image::Type::Sliced;
    addPicture(button, "Img", atlas, "NailPolish_1", {0.5f, 0.5f}, {90, 120});
    chooser.setActive(false);
}

}  // namespace

void UIPlayingPanel::BuildView(GameObject& root, SpriteAtlas& atlas) {
    buildTitle(root, atlas);
    buildNextButton(root, atlas);
    buildChooseGroup(root, atlas);
    buildNailPolish(root, atlas);
    Image& prompt = addPicture(root, "Img_Prompt", atlas, "Prompt_Cut", {0.5f, 0.0f}, {420, 120}, {0, 400});
    prompt.gameObject().setActive(false);
    // Last, so that its entrance in the middle of the screen is in front of everything.
    buildOrder(root, atlas);
}

}  // namespace atelier
