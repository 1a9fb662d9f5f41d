/*
 * Builds the coin pill and reconciles three numbers: the saved amount, the amount on show and the
 * landings still owed. While landings are owed, a change of Coin updates the saved number alone,
 * and M_CoinLanded moves the shown one towards it. That is why the hold has to come before the
 * gain is saved: otherwise the new total would show at once.
 */
#include "screens/UIPermanentPanel.h"

#include <string>

#include "content/sprites/ui_sprites.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "save/Module_DataSave.h"
#include "screens/PanelViewParts.h"

namespace atelier {

void UIPermanentPanel::OnInit() {
    std::shared_ptr<SpriteAtlas> atlas = _atlases.load(content::kUiAtlasName);

    // The pill in the top-right corner; the counter only shows, so nothing here takes the finger.
    GameObject& group = createUiObject(*root(), "CoinGroup");
    placeUi(group, {1.0f, 1.0f}, {230.0f, 72.0f}, {-150.0f, -72.0f});
    addSlicedBackground(group, spriteOf(atlas, "Title_Bg"));
    _group = Ref<CanvasGroup>(group.addComponent<CanvasGroup>());
    _group->blocksRaycasts = false;

    _coin = Ref<Image>(
        addPicture(group, "Img_Coin", spriteOf(atlas, "Coin"), {0.0f, 0.5f}, {86.0f, 86.0f}, {8.0f, 2.0f}));
    _text = Ref<Text>(addCaption(group, "Text_Coin", "", 38, kMiddle, {150.0f, 64.0f}, {26.0f, 0.0f},
                                 {.shadow = true, .wrap = false}));

    _dataSave.Coin.subscribe([this](int coins) {
        _savedCoins = coins;
        if (_landingsDue == 0) ShowCoins(coins);
    }) | addTo(subscriptions());
}

void UIPermanentPanel::ShowCoins(int coins) {
    _shownCoins = coins;
    if (Text* t = _text.get()) t->text = std::to_string(coins);
}

void UIPermanentPanel::M_HoldCounter(int flights) {
    if (flights > 0) _landingsDue += flights;
}

void UIPermanentPanel::M_CoinLanded() {
    // A landing nobody announced changes nothing, and the division below never meets a zero.
    if (_landingsDue == 0) return;
    // Each landing closes its share of the gap that is left, so the last one lands on the saved amount.
    const long long gap = static_cast<long long>(_savedCoins) - _shownCoins;
    // From 0 to 100 with three coins: 100 / 3 = 33, then 67 / 2 = 33 gives 66, and the last
    // landing shows the saved 100, rounding included.
    const long long step = gap / _landingsDue;
    --_landingsDue;
    ShowCoins(_landingsDue == 0 ? _savedCoins : static_cast<int>(_shownCoins + step));
}

void UIPermanentPanel::ShowCoinGroup(bool show) {
    CanvasGroup* group = _group.get();
    if (!group) return;
    // A fade still running would fight the new one over the same alpha.
    _tweens.killTarget(group);
    _tweens.start(canvasGroupAlpha(_group, show ? 1.0f : 0.0f, kGroupFadeTime));
}

}  // namespace atelier
