/*
 * Runs the furniture shop screen: it builds the view from the UI atlas, ties each card's named
 * parts to a buy button, and fades the cards and the close button through two separate canvas
 * groups. A press on a card goes to its BuyFurnitureButton, while Event_UpgradeFurnitureLevel on
 * the bus starts the routine that hides the cards and brings them back. Closing runs one way:
 * _closing is set first, then come the fade, the closing event and CloseSelf. Both routines drive
 * the main group's alpha, so a close ends the hiding routine before it fades.
 */
#include "screens/UIFurniturePanel.h"

#include "content/sprites/ui_sprites.h"
#include "platform/audio/audio_service.h"
#include "platform/core/event_bus.h"
#include "platform/routine/routine_runner.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/text.h"
#include "screens/ButtonSound.h"
#include "shared/events/MetaEvents.h"

namespace atelier {

UIFurniturePanel::~UIFurniturePanel() {
    // The buttons stop their ad watches while the panel's objects still stand.
    for (auto& button : _buyButtons) button.reset();
    // The tween manager is not owned by the panel, so fades still aimed at these groups are ended
    // here by hand.
    if (CanvasGroup* group = m_mainCanvasGroup.get()) _services.tweens.killTarget(group);
    if (CanvasGroup* group = _closeGroup.get()) _services.tweens.killTarget(group);
}

void UIFurniturePanel::OnInit() {
    _atlas = _services.atlases.load(content::kUiAtlasName);
    BuildView(*root(), *_atlas);
    Btn_Close = find<Button>("Btn_Close");
    Btn_Left = find<Button>("Btn_Left");
    Btn_Middle = find<Button>("Btn_Middle");
    Btn_Right = find<Button>("Btn_Right");

    m_mainCanvasGroup = Ref<CanvasGroup>(root()->addComponent<CanvasGroup>());
    m_mainCanvasGroup->alpha = 0.0f;
    if (Button* close = Btn_Close.get()) {
        _closeGroup = Ref<CanvasGroup>(close->gameObject().addComponent<CanvasGroup>());
        // The button sits under the root, so without this it would vanish and stop answering along
        // with the cards whenever the main group is hidden.
        _closeGroup->ignoreParentGroups = true;
        _closeGroup->alpha = 0.0f;
    }
    FadeTo(1.0f, kFadeInSeconds);

    // The slots must follow the numeric values of FurnitureLocation, because M_BuyButton uses the
    // location itself as the index.
    _buyButtons[0] = MakeBuyButton("Btn_Left", FurnitureLocation::Left);
    _buyButtons[1] = MakeBuyButton("Btn_Middle", FurnitureLocation::Middle);
    _buyButtons[2] = MakeBuyButton("Btn_Right", FurnitureLocation::Right);
    const std::array<Ref<Button>, 3> buttons = {Btn_Left, Btn_Middle, Btn_Right};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Button* button = buttons[i].get();
        BuyFurnitureButton* buy = _buyButtons[i].get();
        // A card that is not in the view leaves a null slot, and the other cards still work.
        if (!button || !buy) continue;
        button->onClick().subscribe([this, buy](UIClick) {
            _services.audio.play(kButtonSound);
            buy->M_Execute();
        }) | addTo(subscriptions());
        buy->Start();
    }
    if (Button* close = Btn_Close.get())
        close->onClick().subscribe([this](UIClick) {
            if (_closing) return;
            _closing = true;
            _services.audio.play(kButtonSound);
            setTouchEnabled(false);
            _services.routines.start(CloseIE()) | addTo(subscriptions());
        }) | addTo(subscriptions());
    _services.bus.subscribe<Event_UpgradeFurnitureLevel>([this](const Event_UpgradeFurnitureLevel&) {
        // A second purchase starts the wait afresh. If it comes 1.0 s after the first, the cards
        // return 1.5 s after the second, not half a second after it.
        _hiding.clear();
        _services.routines.start(HideWhileUpgradingIE()) | addTo(_hiding);
    }) | addTo(subscriptions());
}

std::unique_ptr<BuyFurnitureButton> UIFurniturePanel::MakeBuyButton(const char* name,
                                                                    FurnitureLocation location) {
    GameObject* button = findObject(name);
    if (!button) return nullptr;
    // The three cards use the same child names, so the card's own name goes in front:
    // "Btn_Left/Coin/Text_Price".
    const std::string at = std::string(name) + "/";
    auto image = [&](const char* part) { return Ref<Image>(find<Image>(at + part)); };
    auto text = [&](const char* part) { return Ref<Text>(find<Text>(at + part)); };
    BuyFurnitureButton::View view;
    view.m_ImgOfBg = image("Img_Bg");
    view.m_ImgOfPresentation = image("Img_Presentation");
    view.m_TextOfLevel = text("Text_Level");
    view.m_Coin = Ref<GameObject>(findObject(at + "Coin"));
    view.m_TextOfPrice = text("Coin/Text_Price");
    view.m_ImageOfCoin = image("Coin/Img_Coin");
    view.m_Ads = Ref<GameObject>(findObject(at + "Ads"));
    view.m_ImgOfAdsState = image("Ads/Img_AdsState");
    return std::make_unique<BuyFurnitureButton>(
        BuyFurnitureButton::Services{_services.bus, _services.timers, _services.dataSave,
                                     _services.furniture},
        _atlas, location, std::move(view));
}

const BuyFurnitureButton* UIFurniturePanel::M_BuyButton(FurnitureLocation location) const {
    return _buyButtons[static_cast<std::size_t>(location)].get();
}

void UIFurniturePanel::FadeTo(float alpha, double seconds, bool withClose) {
    // Without the close button the second entry is an empty Ref, which the loop skips. The old
    // tween is killed first so that two fades never pull one alpha in different directions.
    for (const Ref<CanvasGroup>& group : {m_mainCanvasGroup, withClose ? _closeGroup : Ref<CanvasGroup>()}) {
        if (!group) continue;
        _services.tweens.killTarget(group.get());
        _services.tweens.start(canvasGroupAlpha(group, alpha, seconds));
    }
}

Routine UIFurniturePanel::CloseIE() {
    // Ends a pending return of the cards, which would otherwise fade them in again during the
    // close.
    _hiding.clear();
    FadeTo(0.0f, kCloseFadeSeconds);
    co_await seconds(kCloseFadeSeconds);
    _services.bus.publish(Event_UI_ClsoeFurniturePanel{});
    CloseSelf();
}

Routine UIFurniturePanel::HideWhileUpgradingIE() {
    // The buy cards step aside; the close button, lit, still leaves the room.
    FadeTo(0.0f, kHideFadeSeconds, false);
    if (CanvasGroup* group = m_mainCanvasGroup.get()) {
        // The fade changes alpha alone; these two flags keep the faded cards from being pressed.
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    // The wait starts together with the 0.2 s fade, so the cards are fully gone for about 1.3 s.
    co_await seconds(kHiddenSeconds);
    // The close button works during the wait, so the flag is read again before anything is lit.
    if (_closing) co_return;
    FadeTo(1.0f, kHideFadeSeconds, false);
    if (CanvasGroup* group = m_mainCanvasGroup.get()) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
}

}  // namespace atelier
