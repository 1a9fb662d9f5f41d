// The playing screen's layout on the 720 x 1280 canvas: the title bar and progress bar at the top, the
// order card in the top-left corner, the next button at the right edge, the choice rows at the bottom and
// the prompt in the lower middle.
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "screens/ChooseButtonClick.h"
#include "screens/PanelViewParts.h"
#include "screens/UIPlayingPanel.h"

namespace atelier {
namespace {

// White on the screen's pink pictures.
constexpr CaptionLook kCaption{.shadow = true, .shadowColor = Color::fromBytes(150, 50, 95, 190)};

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
        addPicture(icons, "Icon", atlas.GetSprite("未通关卡-图标"), kMiddle, {44, 44},
                   {-70.0f + 70.0f * i, 0});

    GameObject& bar = createUiObject(root, "TitleBg");
    placeUi(bar, {0.5f, 1.0f}, {320, 92}, {30, -118});
    addSlicedBackground(bar, atlas.GetSprite("TitleBar_Bg"));
    HorizontalLayoutGroup& layout = addRowLayout(bar, 0.0f);
    layout.padding = {52, 52, 0, 0};
    layout.childControlWidth = true;
    auto& fitter = bar.addComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter.enabled = false;
    addCaption(bar, "Tex_Title", "", 44, kMiddle, {216, 80}, {0, 3}, kCaption).wrap = false;

    GameObject& slider = createUiObject(root, "Slider_Process");
    placeUi(slider, {0.5f, 1.0f}, {400, 40}, {0, -206});
    addSlicedBackground(slider, atlas.GetSprite("ProgressBar_Bg"));
    GameObject& fill = createUiObject(slider, "Fill");
    addSlicedBackground(fill, atlas.GetSprite("ProgressBar_Fill"));
    Slider& s = slider.addComponent<Slider>();
    s.minValue = 0.0f;
    s.maxValue = 100.0f;
    s.fillRect = Ref<RectTransform>(fill.getComponent<RectTransform>());
    // The share done, on the bar itself, in a colour that reads on the fill and on the empty track alike.
    addCaption(slider, "Tex_Process", "0%", 28, kMiddle, {120, 38}, {0, 1},
               {.color = Color::fromBytes(140, 40, 88), .wrap = false});
}

void buildOrder(GameObject& root, SpriteAtlas& atlas) {
    // The frame is what moves: the entrance brings it to the middle of the screen, large and tilted.
    Image& frame =
        addPicture(root, "OrderFrame", atlas.GetSprite("OrderFrame"), {0.0f, 1.0f}, {136, 156}, {84, -118});
    addPicture(frame.gameObject(), "Img_Order", atlas.GetSprite("Order_1"), kMiddle, {108, 108}, {0, -6});
}

void buildNextButton(GameObject& root, SpriteAtlas& atlas) {
    GameObject& next = createUiObject(root, "Btn_Next");
    placeUi(next, {1.0f, 0.0f}, {140, 176}, {-76, 400});
    next.addComponent<Button>();
    addPicture(next, "Icon", atlas.GetSprite("Icon_Next"), {0.5f, 1.0f}, {132, 132}, {0, -66},
               Touch::Catches);
    addCaption(next, "Text", "下一步", 30, {0.5f, 0.0f}, {140, 40}, {0, 20}, kCaption);
}

// The line over a step this build cannot make yet, in the choice row's place; hidden until such a step.
void buildNotReadyNotice(GameObject& root, SpriteAtlas& atlas) {
    GameObject& notice = createUiObject(root, "NotReadyNotice");
    placeUi(notice, {0.5f, 0.0f}, {660, 110}, {0, 200});
    addSlicedBackground(notice, atlas.GetSprite("Title_Bg"));
    addCaption(notice, "Tex_NotReady", UIPlayingPanel::kNotReadyNotice, 34, kMiddle, {620, 110}, {0, 0},
               kCaption);
    notice.setActive(false);
}

void buildChooseGroup(GameObject& root, SpriteAtlas& atlas) {
    GameObject& row = createUiObject(root, "ChooseGroup");
    placeUi(row, {0.5f, 0.0f}, {700, 176}, {0, 150});
    addSlicedBackground(row, atlas.GetSprite("ChooseRow_Bg"));
    HorizontalLayoutGroup& layout = addRowLayout(row, 14.0f);
    layout.padding = {16, 16, 0, 0};

    // The template: child 0 the choice's picture, child 1 its frame.
    Button& button = addButton(row, "ChooseButton", atlas.GetSprite("ChooseCard"), kMiddle, {148, 148},
                               {0, 0}, Image::Type::Sliced);
    button.gameObject().addComponent<ChooseButtonClick>();
    addTexturePicture(button.gameObject(), "Img", nullptr, kMiddle, {104, 104});
    addSlicedPicture(button.gameObject(), "Frame", atlas.GetSprite("选中框"), kMiddle, {148, 148}, {0, 0},
                     Touch::Catches);
}

void buildNailPolish(GameObject& root, SpriteAtlas& atlas) {
    GameObject& chooser = createUiObject(root, "ChooseNailPolish");
    placeUi(chooser, {0.5f, 0.0f}, {700, 196}, {0, 150});
    addSlicedBackground(chooser, atlas.GetSprite("ChooseRow_Bg"));
    GameObject& row = createUiObject(chooser, "NailPolishGroup");
    placeUi(row, kMiddle, {680, 180});
    addRowLayout(row, 18.0f);

    // The template: child 0 its card, child 1 the polish picture.
    GameObject& button = createUiObject(row, "PolishButton");
    placeUi(button, kMiddle, {124, 164});
    button.addComponent<Button>();
    button.addComponent<ChooseButtonClick>();
    addSlicedPicture(button, "Bg", atlas.GetSprite("ChooseCard"), kMiddle, {124, 164}, {0, 0},
                     Touch::Catches);
    addPicture(button, "Img", atlas.GetSprite("NailPolish_1"), kMiddle, {90, 120});
    chooser.setActive(false);
}

}  // namespace

void UIPlayingPanel::BuildView(GameObject& root, SpriteAtlas& atlas) {
    buildTitle(root, atlas);
    buildNextButton(root, atlas);
    buildNotReadyNotice(root, atlas);
    buildChooseGroup(root, atlas);
    buildNailPolish(root, atlas);
    Image& prompt =
        addPicture(root, "Img_Prompt", atlas.GetSprite("Prompt_Cut"), {0.5f, 0.0f}, {420, 120}, {0, 400});
    prompt.gameObject().setActive(false);
    // Last, so that its entrance in the middle of the screen is in front of everything.
    buildOrder(root, atlas);
}

}  // namespace atelier
