// The store's layout on the 720 x 1280 canvas: the stage dimmed behind a tall card; five tabs along the
// card's top edge (the current one in front of the card, the others tucked behind it); the grid of cells;
// the page arrows under it; the close button in the card's corner. FlyParent lies exactly over the grid
// as it stands once the card has slid in, so a cell's local position is a place in it.
#include <array>
#include <string>
#include <tuple>

#include "meta/StoreFacade.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "screens/PanelViewParts.h"
#include "screens/UIStorePanel.h"

namespace atelier {
namespace {

struct StoreTab {
    const char* name;
    const char* caption;
    const char* icon;
};
constexpr std::array<StoreTab, StoreFacade::kCategoryCount> kStoreTabs = {{
    {"Btn_Tools", "工具", "工具_剪刀_1"},
    {"Btn_PaintColor", "颜料", "PaintColor_1"},
    {"Btn_BrushTexture", "花纹", "BrushTexture_1"},
    {"Btn_Pearl", "珍珠", "Pearl_1"},
    {"Btn_NailTexture", "美甲", "NailTexture_1"},
}};

constexpr glm::vec2 kStoreMainAt{0.0f, -20.0f};
constexpr glm::vec2 kStoreGridAt{0.0f, -20.0f};  // in the card
constexpr float kStoreGridSide =
    UIStorePanel::kColumns * UIStorePanel::kCellSize + (UIStorePanel::kColumns - 1) * UIStorePanel::kCellGap;

void buildStoreTabs(GameObject& main, const std::shared_ptr<SpriteAtlas>& atlas) {
    GameObject& back = createUiObject(main, "Genres_Back");
    placeUi(back, kMiddle, {660, 120}, {0, 430});
    for (std::size_t i = 0; i < kStoreTabs.size(); ++i) {
        Button& tab =
            addButton(back, kStoreTabs[i].name, spriteOf(atlas, UIStorePanel::kTabIdle), kMiddle, {122, 118},
                      {-256.0f + static_cast<float>(i) * 128.0f, 0.0f}, Image::Type::Sliced);
        addPicture(tab.gameObject(), "Icon", spriteOf(atlas, kStoreTabs[i].icon), kMiddle, {62, 62}, {0, 16})
            .preserveAspect = true;
        addCaption(tab.gameObject(), "Text", kStoreTabs[i].caption, 28, kMiddle, {118, 36}, {0, -27},
                   {.shadow = true, .shadowColor = Color::fromBytes(120, 60, 90, 200), .wrap = false});
    }
}

void buildStoreGrid(GameObject& main, const std::shared_ptr<SpriteAtlas>& atlas) {
    GameObject& grid = createUiObject(main, "Details");
    placeUi(grid, kMiddle, {kStoreGridSide, kStoreGridSide}, kStoreGridAt);
    const float step = UIStorePanel::kCellSize + UIStorePanel::kCellGap;
    const float first = -0.5f * kStoreGridSide + 0.5f * UIStorePanel::kCellSize;
    for (int i = 0; i < UIStorePanel::kCellsPerPage; ++i) {
        const int column = i % UIStorePanel::kColumns;
        const int row = i / UIStorePanel::kColumns;
        const glm::vec2 at{first + static_cast<float>(column) * step,
                           -first - static_cast<float>(row) * step};
        GameObject& cell = createUiObject(grid, "Cell_" + std::to_string(i));
        placeUi(cell, kMiddle, glm::vec2(UIStorePanel::kCellSize), at);
        // The cell's first child is its picture: an earned object, or the locked frame.
        addPicture(cell, "Img", spriteOf(atlas, UIStorePanel::kLockedCell), kMiddle,
                   glm::vec2(UIStorePanel::kCellSize))
            .preserveAspect = true;
    }
}

void buildStorePager(GameObject& main, const std::shared_ptr<SpriteAtlas>& atlas) {
    const float y = kStoreGridAt.y - 0.5f * kStoreGridSide - 54.0f;
    for (auto [name, caption, x] :
         {std::tuple{"Btn_PrevPage", "<", -170.0f}, std::tuple{"Btn_NextPage", ">", 170.0f}}) {
        Button& button =
            addButton(main, name, spriteOf(atlas, "Button_Round_Pink"), kMiddle, {84, 84}, {x, y});
        addCaption(button.gameObject(), "Text", caption, 44, kMiddle, {84, 84}, {0, 3},
                   {.shadow = true, .wrap = false});
        button.gameObject().setActive(false);
    }
    addCaption(main, "Text_Page", "1/1", 36, kMiddle, {200, 60}, {0, y},
               {.color = Color::fromBytes(200, 90, 135), .wrap = false})
        .gameObject()
        .setActive(false);
}

}  // namespace

void UIStorePanel::BuildView(GameObject& root, const std::shared_ptr<SpriteAtlas>& atlas) {
    // The stage is dimmed, and nothing behind the store takes the finger.
    addFullImage(root, "Img_Bg", Color::fromBytes(60, 30, 55, 150));

    GameObject& main = createUiObject(root, "Main");
    placeUi(main, kMiddle, {660, 980}, kStoreMainAt);
    buildStoreTabs(main, atlas);
    addSlicedPicture(main, "Img_Card", spriteOf(atlas, "Panel_Bg"), kMiddle, {660, 810}, {0, -25},
                     Touch::Catches);
    GameObject& front = createUiObject(main, "Genres_Forward");
    placeUi(front, kMiddle, {660, 120}, {0, 430});
    addCaption(main, "Text_Title", "我的收藏", 44, kMiddle, {400, 64}, {0, 326},
               {.color = Color::fromBytes(200, 90, 135), .wrap = false});
    buildStoreGrid(main, atlas);
    buildStorePager(main, atlas);
    addButton(main, "Btn_Close", spriteOf(atlas, "Icon_Close"), kMiddle, {84, 84}, {298, 350});

    GameObject& fly = createUiObject(root, "FlyParent");
    placeUi(fly, kMiddle, {kStoreGridSide, kStoreGridSide}, kStoreMainAt + kStoreGridAt);
}

}  // namespace atelier
