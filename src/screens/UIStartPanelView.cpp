// The start screen's layout on the 720 x 1280 canvas: the level strip at the top, the side buttons at the
// edges, the start buttons at the bottom and the target bubble that the panel places above the model.
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/ui_builder.h"
#include "screens/PanelViewParts.h"
#include "screens/UIStartPanel.h"

namespace atelier {
namespace {

// A round icon button with its caption under it, at one edge of the screen.
void addSideButton(GameObject& parent, const char* name, SpriteAtlas& atlas, const char* icon,
                   const char* caption, glm::vec2 anchor, glm::vec2 at) {
    GameObject& button = createUiObject(parent, name);
    placeUi(button, anchor, {132, 150}, at);
    button.addComponent<Button>();
    addPicture(button, "Icon", atlas.GetSprite(icon), {0.5f, 1.0f}, {112, 112}, {0, -56}, Touch::Catches);
    addCaption(button, "Text", caption, 30, kMiddle, {132, 40}, {0, -55},
               {.shadow = true, .shadowColor = Color::fromBytes(150, 60, 100, 200)});
}

void buildLevelStrip(GameObject& root, SpriteAtlas& atlas) {
    GameObject& strip = createUiObject(root, "LevelStrip");
    placeUi(strip, {0.5f, 1.0f}, {640, 120}, {0, -175});
    addSlicedPicture(strip, "Img_LevelBg", atlas.GetSprite("LevelStrip_Bg"), kMiddle, {520, 104}, {0, 0},
                     Touch::Catches);

    GameObject& group = createUiObject(strip, "Group");
    placeUi(group, kMiddle, {520, 104});
    auto& layout = group.addComponent<HorizontalLayoutGroup>();
    layout.childAlignment = TextAnchor::MiddleCenter;
    layout.padding = {14, 14, 0, 0};
    layout.spacing = 0;
    layout.enabled = false;
    auto& fitter = group.addComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter.enabled = false;

    // Child 0: the current big level.
    Image& now = addPicture(group, "Now", atlas.GetSprite("LevelBadge_Now"), kMiddle, {92, 92});
    addCaption(now.gameObject(), "Level_Now", "1", 44, kMiddle, {92, 92}, {0, 2}, {.shadow = true});

    // Child 1: the mark of one small level, the template of the others: a stretch of the path with its tick.
    GameObject& mark = createUiObject(group, "Mark");
    placeUi(mark, kMiddle, {74, 64});
    addPicture(mark, "Line", nullptr, kMiddle, {76, 10}).color = Color::fromBytes(255, 196, 216);
    addPicture(mark, "Img", atlas.GetSprite("未通关卡-图标"), kMiddle, {50, 50});

    // Child 2: the next big level.
    Image& next = addPicture(group, "Next", atlas.GetSprite("LevelBadge_Next"), kMiddle, {80, 80});
    addCaption(next.gameObject(), "Level_Next", "2", 38, kMiddle, {80, 80}, {0, 2}, {.shadow = true});
}

}  // namespace

void UIStartPanel::BuildView(GameObject& root, SpriteAtlas& atlas) {
    buildLevelStrip(root, atlas);

    // The target bubble hangs from its lower tip; child 1 is the picture.
    GameObject& target = createUiObject(root, "Target");
    RectTransform& targetRect = placeUi(target, kMiddle, {170, 192});
    targetRect.pivot = {0.5f, 0.0f};
    addPicture(target, "Bubble", atlas.GetSprite("Target_Bubble"), kMiddle, {170, 192});
    addPicture(target, "Img", atlas.GetSprite("LevelTarget_1"), kMiddle, {134, 134}, {0, 16});

    addButton(root, "Btn_Settings", atlas.GetSprite("Icon_Settings"), {0.0f, 1.0f}, {92, 92}, {66, -66});
    addSideButton(root, "Btn_Furniture", atlas, "Icon_Furniture", "家具", {0.0f, 0.5f}, {82, -40});
    addSideButton(root, "Btn_Store", atlas, "Icon_Store", "商店", {1.0f, 0.5f}, {-82, -40});

    Button& start = addButton(root, "Btn_Start", atlas.GetSprite("Button_Green"), {0.5f, 0.0f}, {420, 136},
                              {0, 150}, Image::Type::Sliced);
    addCaption(start.gameObject(), "Text", "开始", 60, kMiddle, {400, 110}, {0, 4},
               {.shadow = true, .shadowColor = Color::fromBytes(40, 120, 80, 160)});

    Button& vip = addButton(root, "Btn_VIP_Start", atlas.GetSprite("Button_Yellow"), {0.5f, 0.0f}, {460, 140},
                            {0, 172}, Image::Type::Sliced);
    addPicture(vip.gameObject(), "Icon", atlas.GetSprite("Icon_Vip"), {0.0f, 0.5f}, {84, 84}, {70, 4});
    addCaption(vip.gameObject(), "Text", "VIP关卡", 52, kMiddle, {240, 100}, {10, 4},
               {.shadow = true, .shadowColor = Color::fromBytes(170, 110, 20, 180)});
    addPicture(vip.gameObject(), "Img_AdsLoading", atlas.GetSprite("AdsLoading"), {1.0f, 0.5f}, {66, 66},
               {-70, 4});

    Button& skip = addButton(root, "Btn_VIP_Close", atlas.GetSprite("Button_Grey"), {0.5f, 0.0f}, {270, 76},
                             {0, 58}, Image::Type::Sliced);
    addCaption(skip.gameObject(), "Text", "不了，谢谢", 30, kMiddle, {250, 60}, {0, 3},
               {.shadow = true, .shadowColor = Color::fromBytes(90, 90, 110, 160)});
}

}  // namespace atelier
