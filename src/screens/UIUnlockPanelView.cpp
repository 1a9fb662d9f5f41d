// The unlock screen's layout on the 720 x 1280 canvas: the stage dimmed, light rays behind the object in
// the upper middle, the headline over it, the object's name plate under it, Get (with its ad sign) and the
// quiet Lose under that.
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_mesh_graphic.h"
#include "platform/ui/ui_builder.h"
#include "screens/PanelViewParts.h"
#include "screens/UIUnlockPanel.h"

namespace atelier {
namespace {

constexpr glm::vec2 kUnlockObjectAt{0.0f, 130.0f};
constexpr glm::vec2 kUnlockObjectSize{380.0f, 380.0f};

void buildUnlockObject(GameObject& root, const std::shared_ptr<SpriteAtlas>& atlas) {
    addPicture(root, "Img_Light", spriteOf(atlas, "UnlockLight"), kMiddle, {820, 820}, kUnlockObjectAt);
    GameObject& anchor = createUiObject(root, "Point_3dNewObj");
    placeUi(anchor, kMiddle, kUnlockObjectSize, kUnlockObjectAt);
    // The picture of anything but a tool; a tool's model turns on the turntable, which shows it.
    addPicture(anchor, "Img_NewObj", nullptr, kMiddle, {300, 300}).preserveAspect = true;
    GameObject& turntable = createUiObject(anchor, "Turntable");
    placeUi(turntable, kMiddle, kUnlockObjectSize);
    turntable.addComponent<UIMeshGraphic>();
}

void buildUnlockButtons(GameObject& root, const std::shared_ptr<SpriteAtlas>& atlas) {
    Button& get = addButton(root, "Btn_Get", spriteOf(atlas, "Button_Green"), {0.5f, 0.0f}, {440, 136},
                            {0, 300}, Image::Type::Sliced);
    addCaption(get.gameObject(), "Text", "领取", 60, kMiddle, {300, 110}, {-40, 4},
               {.shadow = true, .shadowColor = Color::fromBytes(40, 120, 80, 160), .wrap = false});
    addPicture(get.gameObject(), "Img_AdsLoading", spriteOf(atlas, "AdsLoading"), {1.0f, 0.5f}, {66, 66},
               {-78, 4});

    Button& lose = addButton(root, "Btn_Lose", spriteOf(atlas, "Button_Grey"), {0.5f, 0.0f}, {240, 84},
                             {0, 176}, Image::Type::Sliced);
    addCaption(lose.gameObject(), "Text", "放弃", 38, kMiddle, {220, 70}, {0, 2},
               {.shadow = true, .shadowColor = Color::fromBytes(90, 90, 110, 180), .wrap = false});
}

}  // namespace

void UIUnlockPanel::BuildView(GameObject& root, const std::shared_ptr<SpriteAtlas>& atlas) {
    // Nothing behind the screen takes the finger.
    addFullImage(root, "Img_Bg", Color::fromBytes(50, 25, 50, 190));
    buildUnlockObject(root, atlas);
    addPicture(root, "Title", nullptr, kMiddle, {560, 160}, {0, 440});
    addPicture(root, "Img_Name", nullptr, kMiddle, {380, 110}, {0, -130});
    buildUnlockButtons(root, atlas);
}

}  // namespace atelier
