/*
 * Builds the rewarded ad's picture and keeps its countdown caption current. BuildView creates the
 * objects and OnInit looks up the caption and the close button by the same names, so a name
 * changed in one place must change in the other. The panel keeps no time: the seconds left come in
 * through ShowRemaining, and a click on the close button goes to the callback given at
 * construction.
 */
#include "platform/ads/ad_overlay_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/math/color.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace atelier {

namespace {

constexpr Color kBackdrop = Color::fromBytes(28, 24, 44);
constexpr Color kCard = Color::fromBytes(246, 196, 92);
constexpr Color kInk = Color::fromBytes(255, 255, 255);
constexpr Color kCardInk = Color::fromBytes(60, 40, 20);

}  // namespace

void AdOverlayPanel::BuildView(GameObject& root) {
    addFullImage(root, "Img_AdBackdrop", kBackdrop);
    GameObject& card = createUiObject(root, "Img_AdCard");
    placeUi(card, {0.5f, 0.5f}, {560.0f, 560.0f}, {0.0f, 60.0f});
    card.addComponent<Image>().color = kCard;
    addLabel(card, "Txt_AdTitle", "奖励视频", 64, kCardInk, {0.5f, 0.5f}, {520.0f, 100.0f}, {0.0f, 120.0f});
    addLabel(card, "Txt_AdBody", "看完广告即可领取奖励", 34, kCardInk, {0.5f, 0.5f}, {520.0f, 80.0f},
             {0.0f, -20.0f});
    // A child of the root, not of the card. The card's lower edge lies at 60 - 280 = -220 and this
    // line reaches up to -320 + 40 = -280, so the two do not overlap.
    addLabel(root, "Txt_AdCountdown", "", 40, kInk, {0.5f, 0.5f}, {600.0f, 80.0f}, {0.0f, -320.0f});

    // The close button sits on the card's upper right corner.
    GameObject& close = createUiObject(card, "Btn_AdClose");
    // Half of the card's 560 by 560 size in each direction.
    placeUi(close, {0.5f, 0.5f}, {84.0f, 84.0f}, {280.0f, 280.0f});
    close.addComponent<Image>().color = Color::fromBytes(70, 64, 92);
    close.addComponent<Button>();
    addLabel(close, "Txt_AdClose", "X", 44, kInk, {0.5f, 0.5f}, {84.0f, 84.0f});
}

void AdOverlayPanel::OnInit() {
    _countdown = Ref<Text>(find<Text>("Txt_AdCountdown"));
    if (Button* close = find<Button>("Btn_AdClose"))
        subscriptions().add(close->onClick().subscribe([this](const UIClick&) {
            if (_onClose) _onClose();
        }));
}

void AdOverlayPanel::ShowRemaining(double seconds) {
    Text* text = _countdown.get();
    if (!text) return;
    // Rounding up keeps the reward text back until nothing is left: 0.2 seconds still shows 1.
    // Negative input counts as 0.
    const int whole = static_cast<int>(std::ceil(std::max(seconds, 0.0)));
    text->text = whole > 0 ? std::to_string(whole) + " 秒后获得奖励" : "已获得奖励";
}

}  // namespace atelier
