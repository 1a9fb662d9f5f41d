/*
 * Runs a picture reel whose spin is paid for with a reward ad. Get publishes the ad request, and
 * its callback either starts SpinIE or gives the presses back. SpinIE sets the speed of the reel's
 * items and waits on the index kept by SetNowChooseIndex to know when to stop, then opens the
 * store with a callback that leads to M_close(true); declining leads to M_close(false). The
 * _closing flag lets one outcome through, and CloseIE fades the screen before it closes.
 */
#include "screens/UIModelsTakeObjPanel.h"

#include <string>

#include "level/LevelFacade.h"
#include "meta/UnlockObjFacade.h"
#include "platform/engine/engine.h"
#include "platform/tween/ease.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/text.h"
#include "screens/ButtonSound.h"
#include "screens/RewardScreenParts.h"
#include "shared/events/AdsEvents.h"
#include "shared/events/FeedbackEvents.h"
#include "shared/events/MetaEvents.h"

namespace atelier {
namespace {

constexpr float kReelSpinSpeed = 10.0f;
constexpr float kReelSlowSpeed = 1.0f;
// The slowdown counts as finished a little above kReelSlowSpeed, since the easing flattens out and
// would spend its last moments on a change nobody sees.
constexpr float kReelSlowEnough = 1.2f;
// The highlight is switched off by moving it far outside the 720-wide canvas, so the object itself
// stays active.
constexpr float kHighlightHiddenX = -5000.0f;
// Get's face while the screen takes no presses: greyed.
constexpr Color kGetOff{0.6f, 0.62f, 0.66f, 1.0f};

}  // namespace

UIModelsTakeObjPanel::UIModelsTakeObjPanel(Engine& engine, LevelFacade& levelFacade, UnlockObjFacade& unlockObjFacade)
    : _engine(engine), _levelFacade(levelFacade), _unlockObjFacade(unlockObjFacade), _adLoading(engine.timers()) {}

// Ending _life first makes the ad and store callbacks that still hold its watch return before they
// touch the panel. The items refer to this panel, so they go while it is still whole.
UIModelsTakeObjPanel::~UIModelsTakeObjPanel() {
    _life.End();
    _items.clear();
}

const char* UIModelsTakeObjPanel::TitleOf(const std::string& id) {
    // "7_12" gives "7". Without an underscore find returns npos and the whole id is compared; an
    // unknown category gets the plain title.
    const std::string category = id.substr(0, id.find('_'));
    if (category == "7") return "新珠子 ?";
    if (category == "8") return "新贴纸 ?";
    if (category == "5") return "新染料 ?";
    if (category == "6") return "新模式 ?";
    return "新 ?";
}

void UIModelsTakeObjPanel::OnInit() {
    _atlas = LoadUiAtlas(_engine, kName);
    if (_atlas) BuildView(*root(), *_atlas);
    Text_Title = Ref<Text>(find<Text>("Text_Title"));
    Border = Ref<RectTransform>(find<RectTransform>("Border"));
    ItemImage = Ref<RectTransform>(find<RectTransform>("ItemImage"));
    Btn_Get = Ref<Button>(find<Button>("Btn_Get"));
    Btn_Lose = Ref<Button>(find<Button>("Btn_Lose"));
    Img_LoadingAds = Ref<Image>(find<Image>("Img_LoadingAds"));
    m_mainCanvasGroup = Ref<CanvasGroup>(root()->addComponent<CanvasGroup>());

    _engine.routines().start(ShowIE()) | addTo(subscriptions());
    M_judgeRewardAd();
    if (Button* get = Btn_Get.get())
        get->onClick().subscribe([this](UIClick) { M_onGet(); }) | addTo(subscriptions());
    if (Button* lose = Btn_Lose.get())
        lose->onClick().subscribe([this](UIClick) {
            // M_close has the same guard; this one also keeps a late press from making a sound.
            if (_closing) return;
            (void)_engine.audio().play(kButtonSound);
            M_close(false);
        }) | addTo(subscriptions());
    _engine.routines().start(FlashIE()) | addTo(subscriptions());
    // One item for each card in sibling order, so _items[0] drives the card that carries the
    // prize.
    if (RectTransform* reel = ItemImage.get())
        for (std::size_t i = 0; i < reel->transform().childCount(); ++i)
            _items.push_back(std::make_unique<ModelsTakeObjUI>(*this, reel->transform().child(i), _engine.timers(),
                                                               _engine.clock(), ModelsTakeObjUI::Construct{}));
    M_setPictures();
}

Routine UIModelsTakeObjPanel::ShowIE() {
    if (CanvasGroup* group = m_mainCanvasGroup.get()) group->alpha = 0.0f;
    if (Button* lose = Btn_Lose.get()) lose->gameObject().setActive(false);
    co_await nextFrame();
    _engine.tweens().start(canvasGroupAlpha(m_mainCanvasGroup, 1.0f, 0.3));
    // Counted from the start of the fade, the decline link appears after 0.3 + 2.2 = 2.5 s.
    co_await seconds(0.3 + kLoseDelaySeconds);
    if (Button* lose = Btn_Lose.get()) lose->gameObject().setActive(true);
}

void UIModelsTakeObjPanel::M_judgeRewardAd() {
    _adLoading.Watch(_engine.bus(), Img_LoadingAds, _atlas, kAdReadySprite);
}

Routine UIModelsTakeObjPanel::FlashIE() {
    RectTransform* border = Border.get();
    // The highlight is the border's second child, after the plain window frame; with fewer
    // children there is nothing to flash.
    if (!border || border->transform().childCount() < 2) co_return;
    Ref<Transform> highlight(&border->transform().child(1));
    bool lit = false;
    highlight->setLocalPosition({kHighlightHiddenX, highlight->localPosition().y, 0.0f});
    while (highlight) {
        // The interval is read afresh at every switch: the spin flashes faster.
        co_await seconds(m_flashInterval);
        // The object can disappear during the wait, so the reference is tested again before use.
        if (!highlight) co_return;
        lit = !lit;
        highlight->setLocalPosition({lit ? 0.0f : kHighlightHiddenX, highlight->localPosition().y, 0.0f});
    }
}

void UIModelsTakeObjPanel::M_setPictures() {
    const auto info = _unlockObjFacade.M_GetUnlockInfoWithModelsTake();
    if (!info) return;
    if (Text* title = Text_Title.get()) title->text = TitleOf(info->m_Id);
    RectTransform* reel = ItemImage.get();
    if (!reel || !_atlas) return;
    // The target comes first and so lands on child 0, the index SpinIE waits for. Changing this
    // order would stop the reel on a look-alike.
    const std::string names[] = {info->m_TargetImageName, info->m_OtherImageName1, info->m_OtherImageName2};
    for (std::size_t i = 0; i < reel->transform().childCount() && i < 3; ++i) {
        Transform& item = reel->transform().child(i);
        if (item.childCount() == 0) continue;
        if (Image* picture = item.child(0).gameObject().getComponent<Image>())
            picture->sprite = _atlas->GetSprite(names[i]);
    }
}

void UIModelsTakeObjPanel::SetNowChooseIndex(int index) {
    // Repeated reports of the same item end here, so each item that enters gives a single tick.
    if (index == m_nowChooseIndex) return;
    m_nowChooseIndex = index;
    // The index is kept up to date while the reel merely creeps, but sound and vibration belong to
    // the spin.
    if (!m_lotterying) return;
    (void)_engine.audio().play(kTickSound);
    _engine.bus().publish(Event_PlayVibration{HapticTypes::LightImpact});
}

void UIModelsTakeObjPanel::SetInput(bool enabled) {
    if (CanvasGroup* group = m_mainCanvasGroup.get()) group->interactable = enabled;
    // While the screen takes no presses (the ad, the spin, the way out), Get does not look pressable.
    if (Button* get = Btn_Get.get())
        if (auto* face = get->gameObject().getComponent<Image>()) face->color = enabled ? Color::white() : kGetOff;
}

void UIModelsTakeObjPanel::M_onGet() {
    // m_lotterying is not lowered again once a spin has begun, so a panel gives one spin. While
    // the ad plays it is still false, and SetInput(false) is what holds back a second press.
    if (_closing || m_lotterying) return;
    (void)_engine.audio().play(kButtonSound);
    SetInput(false);
    Event_SDK_OpenRewardAd open;
    open.m_Name = RewardAdName::RewardAd_UnlockWithModelsTake_;
    open.m_Info.m_Level = _levelFacade.Level();
    // The answer can come after the panel has gone, so alive() is tested before any member is
    // read.
    open.m_Callback = [this, alive = _life.watch()](AdState state) {
        if (!alive() || _closing) return;
        if (state == AdState::PlayComplete) {
            _engine.routines().start(SpinIE()) | addTo(subscriptions());
        } else {
            // No reward: the offer stands as it was.
            SetInput(true);
        }
    };
    _engine.bus().publish(open);
}

Routine UIModelsTakeObjPanel::SpinIE() {
    m_lotterying = true;
    m_flashInterval = 0.1;
    for (const auto& item : _items) item->SetVelocity(kReelSpinSpeed);
    // Full speed lasts a random 0.7 to 1.3 s, so the spins differ in length.
    co_await seconds(_engine.random().range(0.7f, 1.3f));

    m_flashInterval = 0.5;
    float t = 0.0f;
    float speed = kReelSpinSpeed;
    while (speed > kReelSlowEnough) {
        co_await nextFrame();
        t += _engine.clock().delta();
        // Works out as 1 + 9 * (1 - t)^2: 10 at the start, 3.25 after half a second, and under 1.2
        // after about 0.85 s, which ends the loop.
        speed = kReelSpinSpeed + (kReelSlowSpeed - kReelSpinSpeed) * evaluateEase(Ease::OutQuad, std::min(t, 1.0f));
        for (const auto& item : _items) item->SetVelocity(speed);
    }
    // The prize has to enter the window afresh, wherever the reel stands.
    SetNowChooseIndex(1);
    // The items keep their last speed during this wait; setting it to 0 earlier would leave the
    // prize short of the window and the wait without an end.
    co_await until([this] { return m_nowChooseIndex == 0; });
    for (const auto& item : _items) item->SetVelocity(0.0f);
    _stopped = true;
    co_await seconds(0.5);

    Event_UI_OpenStorePanel store;
    if (const auto info = _unlockObjFacade.M_GetUnlockInfoWithModelsTake()) store.m_single.m_UnlockId = info->m_Id;
    store.m_single.m_Is3d = false;
    if (RectTransform* reel = ItemImage.get(); reel && reel->transform().childCount() > 0)
        store.m_single.m_2d = Ref<Transform>(&reel->transform().child(0));
    store.m_single.m_Scale = 2.0f;
    // m_unlockSuccess has to be set before M_close, which records the object as taken when both it
    // and the argument are true.
    store.m_single.m_StorePanelClose = [this, alive = _life.watch()] {
        if (!alive()) return;
        m_unlockSuccess = true;
        M_close(true);
    };
    _engine.bus().publish(store);
}

void UIModelsTakeObjPanel::M_close(bool taken) {
    if (_closing) return;
    // Raised before anything is published or recorded, so a second call can't record another
    // outcome.
    _closing = true;
    SetInput(false);
    if (taken && m_unlockSuccess) {
        _unlockObjFacade.M_GetObjWithModelsTake();
    } else {
        _unlockObjFacade.M_LoseObjWithModelsTake();
    }
    _engine.bus().publish(Event_SalesmanOut{});
    _engine.routines().start(CloseIE()) | addTo(subscriptions());
}

Routine UIModelsTakeObjPanel::CloseIE() {
    if (CanvasGroup* group = m_mainCanvasGroup.get()) group->interactable = false;
    _engine.tweens().start(canvasGroupAlpha(m_mainCanvasGroup, 0.0f, 0.2));
    // As long as the fade, so the panel closes once it is fully clear.
    co_await seconds(0.2);
    CloseSelf();
}

void UIModelsTakeObjPanel::OnClose() {
    _items.clear();
    _adLoading.Stop();
    _engine.bus().publish(Event_SDK_StopJudgeRewardAdState{});
}

}  // namespace atelier
