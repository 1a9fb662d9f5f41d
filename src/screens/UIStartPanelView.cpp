// The start screen's layout on the 720 x 1280 canvas: the level strip at the top, the side buttons at the
// edges, the start buttons at the bottom and the target bubble that the panel places above the model.
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "screens/UIStartPanel.h"

namespace atelier {
namespace {

Text& addText(GameObject& parent, const char* name, const char* caption, int size, Color color,
              glm::vec2 boxSize, glm::vec2 at = {0, 0}) {
    Text& text = addLabel(parent, name, caption, size, color, {0.5f, 0.5f}, boxSize, at);
    text.shadow = true;
    return text;
}

Image& addPicture(GameObject& parent, const char* name, SpriteAtlas& atlas, const char* sprite,
                  glm::vec2 anchor, glm::vec2 size, glm::vec2 at = {0, 0}) {
    GameObject& object = createUiObject(parent, name);
    placeUi(object, anchor, size, at);
    Image& image = object.addComponent<Image>();
    image.sprite = atlas.GetSprite(sprite);
    return image;
}

GameObject& addButton(GameObject& parent, const char* name, SpriteAtlas& atlas, const char* sprite,
                      glm::vec2 anchor, glm::vec2 size, glm::vec2 at, bool sliced) {
    Image& image = addPicture(parent, name, atlas, sprite, anchor, size, at);
    if (sliced) image.type = Image::Type::Sliced;
    image.gameObject().addComponent<Button>();
    return image.gameObject();
}

// A round icon button with its caption under it, at one edge of the screen.
void addSideButton(GameObject& parent, const char* name, SpriteAtlas& atlas, const char* icon,
                   const char* caption, glm::vec2 anchor, glm::vec2 at) {
    GameObject& button = createUiObject(parent, name);
    placeUi(button, anchor, {132, 150}, at);
    button.addComponent<Button>();
    addPicture(button, "Icon", atlas, icon, {0.5f, 1.0f}, {112, 112}, {0, -56});
    Text& text = addText(button, "Text", caption, 30, Color::white(), {132, 40}, {0, -55});
    text.shadowColor = Color::fromBytes(150, 60, 100, 200);
}

void buildLevelStrip(GameObject& root, SpriteAtlas& atlas) {
    GameObject& strip = createUiObject(root, "LevelStrip");
    placeUi(strip, {0.5f, 1.0f}, {640, 120}, {0, -190});
    Image& background = addPicture(strip, "Img_LevelBg", atlas, "LevelStrip_Bg", {0.5f, 0.5f}, {520, 104});
    background.type = Image::Type::Sliced;

    GameObject& group = createUiObject(strip, "Group");
    placeUi(group, {0.5f, 0.5f}, {520, 104});
    auto& layout = group.addComponent<HorizontalLayoutGroup>();
    layout.childAlignment = TextAnchor::MiddleCenter;
    layout.padding = {14, 14, 0, 0};
    layout.spacing = 0;
    layout.enabled = false;
    auto& fitter = group.addComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter.enabled = false;

    // Child 0: the current big level.
    Image& now = addPicture(group, "Now", atlas, "LevelBadge_Now", {0.5f, 0.5f}, {92, 92});
    now.raycastTarget = false;
    addText(now.gameObject(), "Level_Now", "1", 44, Color::white(), {92, 92}, {0, 2});

    // Child 1: the mark of one small level, the template of the others: a stretch of the path with its tick.
    GameObject& mark = createUiObject(group, "Mark");
    placeUi(mark, {0.5f, 0.5f}, {74, 64});
    GameObject& lineObject = createUiObject(mark, "Line");
    placeUi(lineObject, {0.5f, 0.5f}, {76, 10});
    Image& line = lineObject.addComponent<Image>();
    line.color = Color::fromBytes(255, 196, 216);
    line.raycastTarget = false;
    addPicture(mark, "Img", atlas, "未通关卡-图标", {0.5f, 0.5f}, {50, 50}).raycastTarget = false;

    // Child 2: the next big level.
    Image& next = addPicture(group, "Next", atlas, "LevelBadge_Next", {0.5f, 0.5f}, {80, 80});
    next.raycastTarget = false;
    addText(next.gameObject(), "Level_Next", "2", 38, Color::white(), {80, 80}, {0, 2});
}

}  // namespace

void UIStartPanel::BuildView(GameObject& root, SpriteAtlas& atlas) {
    buildLevelStrip(root, atlas);

    // The target bubble hangs from its lower tip; child 1 is the picture.
    GameObject& target = createUiObject(root, "Target");
    RectTransform& targetRect = placeUi(target, {0.5f, 0.5f}, {190, 214});
    targetRect.pivot = {0.5f, 0.0f};
    addPicture(target, "Bubble", atlas, "Target_Bubble", {0.5f, 0.5f}, {190, 214}).raycastTarget = false;
    addPicture(target, "Img", atlas, "LevelTarget_1", {0.5f, 0.5f}, {150, 150}, {0, 18}).raycastTarget =
        false;

    addButton(root, "Btn_Settings", atlas, "Icon_Settings", {0.0f, 1.0f}, {92, 92}, {66, -66}, false);
    addSideButton(root, "Btn_Furniture", atlas, "Icon_Furniture", "家具", {0.0f, 0.5f}, {82, -40});
    addSideButton(root, "Btn_Store", atlas, "Icon_Store", "商店", {1.0f, 0.5f}, {-82, -40});

    GameObject& start =
        addButton(root, "Btn_Start", atlas, "Button_Green", {0.5f, 0.0f}, {420, 136}, {0, 236}, true);
    addText(start, "Text", "开始", 60, Color::white(), {400, 110}, {0, 4}).shadowColor =
        Color::fromBytes(40, 120, 80, 160);

    GameObject& vip =
        addButton(root, "Btn_VIP_Start", atlas, "Button_Yellow", {0.5f, 0.0f}, {460, 140}, {0, 250}, true);
    addPicture(vip, "Icon", atlas, "Icon_Vip", {0.0f, 0.5f}, {84, 84}, {70, 4}).raycastTarget = false;
    addText(vip, "Text", "VIP关卡", 52, Color::white(), {240, 100}, {10, 4}).shadowColor =
        Color::fromBytes(170, 110, 20, 180);
    addPicture(vip, "Img_AdsLoading", atlas, "AdsLoading", {1.0f, 0.5f}, {66, 66}, {-70, 4}).raycastTarget =
        false;

    GameObject& skip =
        addButton(root, "Btn_VIP_Close", atlas, "Button_Grey", {0.5f, 0.0f}, {270, 76}, {0, 118}, true);
    addText(skip, "Text", "不了，谢谢", 30, Color::white(), {250, 60}, {0, 3}).shadowColor =
        Color::fromBytes(90, 90, 110, 160);
}

}  // namespace atelier
