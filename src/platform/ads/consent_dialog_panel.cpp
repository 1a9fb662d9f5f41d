/*
 * Asks the player for privacy consent and passes the answer on as a bool, true for agree and false
 * for decline. BuildView names the two buttons and OnInit finds them by those names to attach the
 * handlers. The panel neither stores the answer nor closes itself; both are left to the callback
 * given at construction.
 */
#include "platform/ads/consent_dialog_panel.h"

#include "platform/math/color.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_builder.h"

namespace atelier {

namespace {

constexpr Color kConsentInk = Color::fromBytes(50, 40, 60);

// The x offset is from the card's centre. At -130 and 130 the 220-wide buttons leave a gap of 40
// between them.
void AddAnswerButton(GameObject& parent, const char* name, const char* caption, Color face, float x) {
    GameObject& button = createUiObject(parent, name);
    placeUi(button, {0.5f, 0.5f}, {220.0f, 90.0f}, {x, -150.0f});
    button.addComponent<Image>().color = face;
    button.addComponent<Button>();
    addLabel(button, "Txt_Caption", caption, 36, Color::white(), {0.5f, 0.5f}, {220.0f, 90.0f});
}

}  // namespace

void ConsentDialogPanel::BuildView(GameObject& root) {
    addFullImage(root, "Img_Dim", Color::black().withAlpha(0.6f));
    GameObject& card = createUiObject(root, "Img_Dialog");
    placeUi(card, {0.5f, 0.5f}, {600.0f, 480.0f});
    card.addComponent<Image>().color = Color::fromBytes(255, 250, 244);
    addLabel(card, "Txt_Title", "隐私设置", 48, kConsentInk, {0.5f, 0.5f}, {540.0f, 80.0f}, {0.0f, 160.0f});
    addLabel(card, "Txt_Body", "我们和合作伙伴会使用设备信息为你展示个性化广告。你可以随时在设置中更改。", 30,
             kConsentInk, {0.5f, 0.5f}, {520.0f, 160.0f}, {0.0f, 20.0f});
    AddAnswerButton(card, "Btn_Decline", "拒绝", Color::fromBytes(150, 144, 160), -130.0f);
    AddAnswerButton(card, "Btn_Agree", "同意", Color::fromBytes(236, 110, 150), 130.0f);
}

void ConsentDialogPanel::OnInit() {
    // Pairs each button with the answer it reports. The handler captures its own copy of the bool,
    // because it runs long after the loop has ended.
    for (const auto& [name, agreed] : {std::pair{"Btn_Agree", true}, std::pair{"Btn_Decline", false}})
        if (Button* button = find<Button>(name))
            subscriptions().add(button->onClick().subscribe([this, agreed = agreed](const UIClick&) {
                if (_onAnswer) _onAnswer(agreed);
            }));
}

}  // namespace atelier
