/*
 * Builds a small card with a title and a picture, shows the sprite it is opened with, and closes
 * itself after a fixed time. BuildView creates the objects, OnInit finds the picture by name and
 * adds the group used for fading, and OnOpen fills the picture and starts CloseLaterIE once.
 */
#include "screens/UIUnlockSuccessPanel.h"

#include "content/sprites/ui_sprites.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/ui_builder.h"
#include "screens/PanelViewParts.h"
#include "screens/UIUnlockSuccessPanelData.h"

namespace atelier {

void UIUnlockSuccessPanel::BuildView(GameObject& root, SpriteAtlas* atlas) {
    // A card in the middle; the stage stays in view and playable around it.
    GameObject& card = createUiObject(root, "Card");
    placeUi(card, kMiddle, {420, 470}, {0, 80});
    addSlicedBackground(card, atlas ? atlas->GetSprite("Panel_Bg") : nullptr);
    addCaption(card, "Text_Title", "解锁成功!", 46, kMiddle, {380, 70}, {0, 170},
               {.color = Color::fromBytes(200, 90, 135), .wrap = false});
    // Starts without a sprite. OnInit looks the picture up by this exact name, so the two strings
    // must change together.
    addPicture(card, "Img_Unlock", nullptr, kMiddle, {260, 260}, {0, -30}).preserveAspect = true;
}

void UIUnlockSuccessPanel::OnInit() {
    std::shared_ptr<SpriteAtlas> atlas = _engine.panels().atlases().load(content::kUiAtlasName);
    BuildView(*root(), atlas.get());
    Img_Unlock = Ref<Image>(find<Image>("Img_Unlock"));
    _group = Ref<CanvasGroup>(&root()->addComponent<CanvasGroup>());
    // A notice only: touches go through to the screens behind.
    setTouchEnabled(false);
}

void UIUnlockSuccessPanel::OnOpen(PanelData* data) {
    if (const auto* notice = dynamic_cast<const UIUnlockSuccessPanelData*>(data))
        if (Image* image = Img_Unlock.get()) image->sprite = notice->m_UnlockSprite;
    // Opening again still swaps the picture above, but the first countdown goes on and is not
    // extended.
    if (_started) return;
    _started = true;
    _engine.routines().start(CloseLaterIE()) | addTo(subscriptions());
}

Routine UIUnlockSuccessPanel::CloseLaterIE() {
    co_await seconds(kShowSeconds);
    // Starting the tween does not wait for it; the equal wait below lets the fade finish before
    // closing, 3 + 1 = 4 seconds after opening.
    _engine.tweens().start(canvasGroupAlpha(_group, 0.0f, kFadeSeconds));
    co_await seconds(kFadeSeconds);
    CloseSelf();
}

}  // namespace atelier
