/*
 * Runs the gift box lottery. OnInit binds the view, wraps every child of ChooseButtonGroup in a
 * GiftBoxButton and starts the fade-in. Openings arrive as Event_OpenGiftBox on the bus; the panel
 * counts them and passes the new total to all boxes. The close button and the timer set by the
 * third opening both end in M_close, which settles the prize by that count, starts the fade-out
 * and sends the game on.
 */
#include "screens/UILotteryPanel.h"

#include "meta/UnlockObjFacade.h"
#include "platform/engine/engine.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "screens/ButtonSound.h"
#include "screens/RewardScreenParts.h"
#include "shared/events/AdsEvents.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/MetaEvents.h"

namespace atelier {

UILotteryPanel::UILotteryPanel(Engine& engine, LevelFacade& levelFacade, Module_SpecialEvent& specialEvent,
                               UnlockObjFacade& unlockObjFacade)
    : _engine(engine), _levelFacade(levelFacade), _specialEvent(specialEvent), _unlockObjFacade(unlockObjFacade) {}

UILotteryPanel::~UILotteryPanel() = default;

void UILotteryPanel::OnInit() {
    _atlas = LoadUiAtlas(_engine, kName);
    // Without an atlas no view is built and the lookups below find nothing, which is why the
    // title, the close button and the box group are tested before use.
    if (_atlas) BuildView(*root(), *_atlas);
    Img_Title = Ref<Image>(find<Image>("Img_Title"));
    ChooseButtonGroup = Ref<RectTransform>(find<RectTransform>("ChooseButtonGroup"));
    Btn_Close = Ref<Button>(find<Button>("Btn_Close"));
    m_mainCanvasGroup = Ref<CanvasGroup>(root()->addComponent<CanvasGroup>());

    // With no unlock info the title keeps the sprite it got from the layout.
    if (const auto info = _unlockObjFacade.M_GetUnlockInfoWith1Of3(); info && _atlas)
        if (Image* title = Img_Title.get()) title->sprite = _atlas->GetSprite(info->m_ImageName);
    _engine.routines().start(ShowIE()) | addTo(subscriptions());
    _engine.bus().subscribe<Event_OpenGiftBox>([this](const Event_OpenGiftBox&) { OnOpenGiftBox(); }) |
        addTo(subscriptions());
    if (Button* close = Btn_Close.get())
        close->onClick().subscribe([this](UIClick) {
            if (_closing) return;
            (void)_engine.audio().play(kButtonSound);
            M_close();
        }) | addTo(subscriptions());

    if (RectTransform* group = ChooseButtonGroup.get()) {
        // The boxes are taken by their place in the group, not by name, so the layout alone
        // decides how many there are.
        for (std::size_t i = 0; i < group->transform().childCount(); ++i) {
            GameObject& box = group->transform().child(i).gameObject();
            _boxes.push_back(std::make_unique<GiftBoxButton>(_engine, _levelFacade, _specialEvent,
                                                             _unlockObjFacade, _atlas, box));
            _boxes.back()->Start();
        }
    }
}

Routine UILotteryPanel::ShowIE() {
    if (CanvasGroup* group = m_mainCanvasGroup.get()) group->alpha = 0.0f;
    // The close button stays hidden until the first box is opened, so the player cannot leave
    // without a try.
    if (Button* close = Btn_Close.get()) close->gameObject().setActive(false);
    co_await nextFrame();
    _engine.tweens().start(canvasGroupAlpha(m_mainCanvasGroup, 1.0f, 0.2));
}

void UILotteryPanel::OnOpenGiftBox() {
    if (_closing) return;
    // This count leaves out the box just opened: 0 means the first, which reveals the close
    // button, and 2 means the third, which starts the automatic close.
    const int before = m_nowOpenBoxCount;
    if (before <= 0)
        if (Button* close = Btn_Close.get()) close->gameObject().setActive(true);
    if (before >= 2) _engine.timers().after(kAutoCloseSeconds, [this] { M_close(); }) | addTo(subscriptions());
    m_nowOpenBoxCount = before + 1;
    for (const auto& box : _boxes) box->M_Refresh(m_nowOpenBoxCount);
}

void UILotteryPanel::M_close() {
    // The button and the automatic close may meet: the lottery closes, and is recorded, once.
    if (_closing) return;
    _closing = true;
    if (CanvasGroup* group = m_mainCanvasGroup.get()) group->interactable = false;
    // Two opened boxes are enough to win the object; leaving after only one loses it.
    if (m_nowOpenBoxCount >= 2) {
        _unlockObjFacade.M_GetObjWith1Of3();
    } else {
        _unlockObjFacade.M_LoseObjWith1Of3();
    }
    _engine.routines().start(FadeOutIE()) | addTo(subscriptions());
    // Goes out without waiting for the fade, so the next part of the level can begin while this
    // panel is still on the screen.
    _engine.bus().publish(Event_GameStateChange{GameStateChange::NextLevelPart1});
}

Routine UILotteryPanel::FadeOutIE() {
    co_await nextFrame();
    _engine.tweens().start(canvasGroupAlpha(m_mainCanvasGroup, 0.0f, 0.2));
    // This wait has to match the length of the fade above; a shorter one would close the panel
    // while it is still visible.
    co_await seconds(0.2);
    CloseSelf();
}

void UILotteryPanel::OnClose() {
    // The box objects end with the close itself and do not wait for the panel's destructor.
    _boxes.clear();
    _engine.bus().publish(Event_SDK_StopJudgeRewardAdState{});
}

}  // namespace atelier
