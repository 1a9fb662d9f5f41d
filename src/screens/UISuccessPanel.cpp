/*
 * Plays the end of a level as a timed sequence and then picks what follows. Opening takes the
 * photo and fades the panel in, while showing fills in the coins, runs the unlock bar and finally
 * offers Claim. One claim pays the coins and starts the timer that leads to M_openNext. Messages
 * to the rest of the game go out as events on the engine's bus. Work tied to one showing is held
 * in _showing, and callbacks that may outlive the panel ask _life first.
 */
#include "screens/UISuccessPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "content/sprites/ui_sprites.h"
#include "level/LevelFacade.h"
#include "level/LevelShowIndex.h"
#include "meta/Module_SpecialEvent.h"
#include "meta/UnlockObjFacade.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/tween/value_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/ButtonSound.h"
#include "screens/HandOnScreens.h"
#include "screens/IOutfitPhoto.h"
#include "screens/LevelMission.h"
#include "screens/UIBlackMaskPanel.h"
#include "shared/Module_DataInGame.h"
#include "shared/events/AdsEvents.h"
#include "shared/events/FeedbackEvents.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/MetaEvents.h"

namespace atelier {
namespace {

// The screens that may follow this one.
constexpr const char* kUnlockScreen = "UIUnlockPanel";

// The ready sign on Claim; it keeps the loading sign's size.
constexpr const char* kClaimAdReady = "AdLoaded_2";

// Does nothing for an empty reference, so callers need not check whether the view was built.
template <class T>
void setShown(const Ref<T>& element, bool shown) {
    if (T* e = element.get()) e->gameObject().setActive(shown);
}

template <class T>
void setScale(const Ref<T>& element, float scale) {
    if (T* e = element.get()) e->transform().setLocalScale(Vector3(scale));
}

}  // namespace

UISuccessPanel::UISuccessPanel(Engine& engine, Module_DataInGame& dataInGame, LevelFacade& levelFacade,
                               LevelShowIndex& levelShowIndex, UnlockObjFacade& unlockObjFacade,
                               Module_SpecialEvent& specialEvent, std::function<IOutfitPhoto*()> screenshot,
                               std::function<Camera*()> camera)
    : _engine(engine),
      _dataInGame(dataInGame),
      _levelFacade(levelFacade),
      _levelShowIndex(levelShowIndex),
      _unlockObjFacade(unlockObjFacade),
      _specialEvent(specialEvent),
      _screenshot(std::move(screenshot)),
      _camera(std::move(camera)),
      _adLoading(engine.timers()) {}

// _life ends in the destructor's body, before any member is destroyed, so a late callback holding
// a watch finds it over and leaves the panel's fields alone.
UISuccessPanel::~UISuccessPanel() {
    _life.End();
}

// Falls back from the coin text to the panel's root, then to the origin, so the caller gets a
// position even when there is no view.
Vector3 UISuccessPanel::CoinTextWorldPosition() const {
    if (const Text* text = Text_Coin.get()) return text->transform().position();
    if (const GameObject* panel = root()) return panel->transform().position();
    return Vector3(0.0f);
}

// A loaded atlas is kept, but a failed load is not remembered: each later call tries again. That
// is why OnOpen and SetUnlockImage call it too.
bool UISuccessPanel::LoadAtlas() {
    if (!m_spriteAtlas) m_spriteAtlas = _engine.panels().atlases().load(content::kUiAtlasName);
    return m_spriteAtlas != nullptr;
}

void UISuccessPanel::OnInit() {
    LoadAtlas();
    if (m_spriteAtlas) {
        BuildView(*root(), *m_spriteAtlas);
    } else {
        spdlog::error("{}: the atlas {} is missing; the screen has no view", kName, content::kUiAtlasName);
    }
    // These lookups must come after BuildView, which creates the objects they name. Without an
    // atlas there is nothing to find, so the later methods check each reference before using it.
    Message = find<RectTransform>("Message");
    Picture = find<RawImage>("Picture");
    Btn_Claim = find<Button>("Btn_Claim");
    Btn_Close = find<Button>("Btn_Close");
    Reward = find<RectTransform>("Reward");
    Text_Coin = find<Text>("Text_Coin");
    Img_AdsLoading = find<Image>("Img_AdsLoading");
    Img_Multiple = find<Image>("Img_Multiple");
    Unlock = find<RectTransform>("Unlock");
    Img_Unlock = find<Image>("Img_Unlock");
    Img_UnlockSlider = find<Image>("Img_UnlockSlider");
    Tex_UnlockProcess = find<Text>("Tex_UnlockProcess");

    _mainCanvasGroup = Ref<CanvasGroup>(root()->addComponent<CanvasGroup>());
    _mainCanvasGroup->alpha = 0.0f;
    M_setClaimButton();
}

void UISuccessPanel::M_setClaimButton() {
    if (RectTransform* reward = Reward.get()) {
        // Only x is set; y and z stay as the layout placed them.
        const Vector3 at = reward->transform().localPosition();
        reward->transform().setLocalPosition({kClaimRewardX, at.y, at.z});
    }
    setShown(Img_AdsLoading, false);
    setShown(Img_Multiple, false);
}

void UISuccessPanel::OnOpen(PanelData*) {
    LoadAtlas();
    if (CanvasGroup* group = _mainCanvasGroup.get()) group->alpha = 0.0f;
    _engine.routines().start(OpenEffectIE()) | addTo(subscriptions());
    // The level is asked directly here because m_isVipLevel is not set until M_initVip, at the end
    // of this method.
    if (!_levelFacade.m_IsVipLevel()) PublishLevelEnd();
    M_judgeRewardAd();
    M_initVip();
}

void UISuccessPanel::PublishLevelEnd() {
    _engine.bus().publish(LevelMission("LevelEnd", _levelFacade.Level()));
}

void UISuccessPanel::M_judgeRewardAd() {
    // The spinner starts before the request is published, so even an answer given during the
    // publish finds it already running.
    _adLoading.Start(Img_AdsLoading, m_spriteAtlas);
    Event_SDK_JudgeRewardAdState judge;
    judge.m_callback = [this, alive = _life.watch()] {
        if (alive()) _adLoading.ShowLoaded(kClaimAdReady, std::nullopt);
    };
    _engine.bus().publish(judge);
}

void UISuccessPanel::M_initVip() {
    // Kept as a copy so that the unlock bar and M_openNext decide by the same answer for this
    // opening.
    m_isVipLevel = _levelFacade.m_IsVipLevel();
}

Routine UISuccessPanel::OpenEffectIE() {
    setScale(Message, 0.0f);
    co_await nextFrame();

    if (auto* mask = _engine.panels().open<UIBlackMaskPanel>(UIBlackMaskPanel::kName, UILevel::Forward))
        mask->ScreenshotEffect();
    co_await seconds(0.2);

    (void)_engine.audio().play(kShutterSound);
    co_await seconds(0.5);

    IOutfitPhoto* screenshot = _screenshot ? _screenshot() : nullptr;
    Camera* camera = _camera ? _camera() : nullptr;
    if (screenshot && camera) {
        std::shared_ptr<Texture> photo =
            screenshot->CaptureCamera(*camera, kPhotoWidth, kPhotoHeight, kPhotoWidth, kPhotoHeight);
        // A capture that returns nothing clears the picture instead of being dereferenced.
        if (RawImage* picture = Picture.get()) picture->texture = photo ? toCpuTexture(*photo) : nullptr;
    } else {
        spdlog::warn("{}: no photo camera in the scene; the card stays empty", kName);
    }
    // Runs with or without a photo, otherwise the panel would stay invisible.
    _engine.tweens().start(canvasGroupAlpha(_mainCanvasGroup, 1.0f, 0.5));
    if (RectTransform* message = Message.get())
        _engine.tweens().start(scaleTo(message->transform(), 1.0f, 0.45).setEase(Ease::OutBack));
}

void UISuccessPanel::OnShow() {
    _showing.clear();
    // The multiplier comes first because the coin text's handler multiplies by it.
    M_setCoinMultiply();
    M_setCoinCount();
    _dataInGame.SuccessCoin.subscribe([this](const int& coins) {
        if (Text* text = Text_Coin.get())
            text->text = std::to_string(static_cast<int>(m_coinMultiply * static_cast<float>(coins)));
    }) | addTo(_showing);
    // Claim and the (hidden) close button lead on the same way.
    for (const Ref<Button>& button : {Btn_Claim, Btn_Close})
        if (Button* b = button.get())
            b->onClick().subscribe([this](UIClick) { NextLevelButton(); }) | addTo(_showing);
    _engine.routines().start(M_showAllPanelEffectIE()) | addTo(_showing);
}

void UISuccessPanel::M_setCoinMultiply() {
    m_coinMultiply = _dataInGame.IsVip.value() ? 2.0f : 1.0f;
}

void UISuccessPanel::M_setCoinCount() {
    // Level 5 gives 10 * 5 + 120 = 170 coins, shown as 340 when the multiplier is 2. The sum is
    // made in 64 bits and clamped before the cast, so a huge level cannot overflow the int and a
    // negative one cannot go below 0.
    _dataInGame.SuccessCoin =
        static_cast<int>(std::clamp(10LL * _levelFacade.Level() + 120, 0LL, 1'000'000'000LL));
}

// Of the two buttons only Claim is brought back, by M_showDoubleCoinButton; the close button stays
// inactive.
void UISuccessPanel::M_initUIStartState() {
    setScale(Unlock, 0.0f);
    for (const Ref<Button>& button : {Btn_Claim, Btn_Close}) {
        setShown(button, false);
        setScale(button, 0.0f);
    }
}

// Counted from the showing, the unlock bar starts at 1.5 s and Claim appears at 2.7 s. It runs
// beside OpenEffectIE, not after it.
Routine UISuccessPanel::M_showAllPanelEffectIE() {
    M_initUIStartState();
    co_await seconds(1.5);
    ShowUnlockProcess();
    co_await seconds(1.2);
    M_showDoubleCoinButton();
    co_await seconds(2.0);
}

void UISuccessPanel::M_showDoubleCoinButton() {
    if (Button* claim = Btn_Claim.get()) {
        claim->gameObject().setActive(true);
        _engine.tweens().start(scaleTo(claim->transform(), 1.0f, 0.1));
    }
}

void UISuccessPanel::ShowUnlockProcess() {
    // Returning early leaves the Unlock group at the zero scale set by M_initUIStartState, so no
    // empty bar is seen.
    if (m_isVipLevel) return;
    const std::optional<UnlockPercentInfo> info = _unlockObjFacade.M_GetUnlockPercentInfo();
    // Every object of the bar's list is earned: no bar.
    if (!info) return;
    // Subscribed before SetUnlockProcessNum starts the count, so the steps reach both the text and
    // the bar: 35 gives "35%" and a fill of 0.35.
    m_unlockProcess.subscribe([this](const int& percent) {
        if (Text* text = Tex_UnlockProcess.get()) text->text = fmt::format("{0}%", percent);
        if (Image* slider = Img_UnlockSlider.get()) slider->fillAmount = static_cast<float>(percent) / 100.0f;
    }) | addTo(_showing);
    SetUnlockImage(*info);
    SetUnlockProcessNum(*info);
    _engine.routines().start(M_setProcessEffectIE()) | addTo(_showing);
}

void UISuccessPanel::SetUnlockImage(const UnlockPercentInfo& info) {
    if (!LoadAtlas()) {
        spdlog::warn("{}: the atlas {} is missing; the unlock pictures stay empty", kName,
                     content::kUiAtlasName);
        return;
    }
    if (Image* shadow = Img_Unlock.get()) shadow->sprite = m_spriteAtlas->GetSprite(info.m_ShadowImageName);
    if (Image* slider = Img_UnlockSlider.get()) {
        // The unlock screen knows the object by the picture's name: this screen's own copy carries the id,
        // the atlas's picture keeps its name for everyone else.
        auto named = std::make_shared<Sprite>(*m_spriteAtlas->GetSprite(info.m_NormalImageName));
        named->name = info.m_Id;
        slider->sprite = std::move(named);
    }
}

// Each tween step is rounded into m_unlockProcess, whose subscriber redraws the bar; a step of
// 32.5 becomes 33. The 1.2 s match the 0.2 s pop-in plus the 1.0 s pulse of M_setProcessEffectIE.
void UISuccessPanel::SetUnlockProcessNum(const UnlockPercentInfo& info) {
    m_unlockProcess = info.m_StartPercent;
    const float from = static_cast<float>(info.m_StartPercent);
    const float to = static_cast<float>(info.m_EndPercent);
    const ScreenLifetime::Watch alive = _life.watch();
    TweenSettings count = tweenFromTo(&m_unlockProcess, from, to, 1.2, [this, alive](float value) {
        if (alive()) m_unlockProcess = static_cast<int>(std::lround(value));
    });
    // This tween is not held by _showing, so the watch is what keeps it from writing into a
    // destroyed panel.
    count.alive = alive;
    _engine.tweens().start(std::move(count));
}

Routine UISuccessPanel::M_setProcessEffectIE() {
    RectTransform* unlock = Unlock.get();
    if (!unlock) co_return;
    // The raw pointer is used only up to the first wait. After each wait the reference is asked
    // again, since the object may have gone in between.
    Ref<RectTransform> group = Unlock;
    unlock->gameObject().setActive(true);
    _engine.tweens().start(scaleTo(unlock->transform(), 1.0f, 0.2));
    co_await seconds(0.2);
    if (!group) co_return;

    // The pop-in ends exactly at full size before the pulse takes over.
    _engine.tweens().killTarget(&group->transform(), true);
    // The pulse loops without end, so its id is kept for killing it: below after 1.0 s, or in
    // OnClose if the panel closes sooner. An id of 0 means no pulse is running.
    _pulse = _engine.tweens().start(
        scaleTo(group->transform(), 1.05f, 0.05).setLoops(kEndlessLoops, LoopType::Yoyo));
    (void)_engine.audio().play(kProgressSound);
    _engine.routines().start(VibrationIE()) | addTo(_showing);
    co_await seconds(1.0);

    _engine.tweens().kill(_pulse);
    _pulse = 0;
    // The kill can stop the pulse anywhere between 1.0 and 1.05, so the group is eased back to its
    // exact size.
    if (group) _engine.tweens().start(scaleTo(group->transform(), 1.0f, 0.1));
}

Routine UISuccessPanel::VibrationIE() {
    for (int i = 0; i < 10; ++i) {
        if (i > 0) co_await seconds(0.1);
        Event_PlayVibration vibration;
        vibration.m_HapticTypes = HapticTypes::LightImpact;
        _engine.bus().publish(vibration);
    }
}

void UISuccessPanel::NextLevelButton() {
    // One claim per level, whatever reaches the buttons.
    if (_claimed) return;
    _claimed = true;
    (void)_engine.audio().play(kButtonSound);

    _dataInGame.JudgeVip();
    Event_CollectCoin collect;
    // Uses the multiplier fixed in OnShow, so the payment follows the amount on display: 170 * 2
    // pays 340. Multiplying as double and capping at 2e9 keeps the result within an int.
    collect.m_GetCoin = static_cast<int>(
        std::min(static_cast<double>(_dataInGame.SuccessCoin.value()) * m_coinMultiply, 2e9));
    _engine.bus().publish(collect);
    _engine.timers().after(2.0, [this] {
        // Goes before CloseSelf because it still reads the slider's picture from this panel.
        M_openNext();
        CloseSelf();
    }) | addTo(subscriptions());
    M_shieldAllButton();
}

// The buttons stay visible but stop catching touches during the two seconds before the panel
// closes.
void UISuccessPanel::M_shieldAllButton() {
    if (Button* claim = Btn_Claim.get())
        if (Image* image = claim->gameObject().getComponent<Image>()) image->raycastTarget = false;
    if (Button* close = Btn_Close.get())
        for (Image* image : close->gameObject().getComponentsInChildren<Image>(true))
            image->raycastTarget = false;
}

// The first matching case wins: VIP level, finished object, last small level, one-of-three, then
// the next level. With the bar at 100 on a last small level, only the unlock event is sent. Each
// screen is checked within its condition, so one that is not ready lets the later cases be tried.
void UISuccessPanel::M_openNext() {
    EventBus& bus = _engine.bus();
    // A screen that is not part of the game yet is passed over: the next level comes instead.
    const auto screenReady = [this](const char* screen) {
        return HandOnScreenReady(_engine.panels(), kName, screen);
    };
    if (m_isVipLevel) {
        // Finishing a VIP level clears the flag and falls through to the next-level event at the
        // end.
        _dataInGame.IsVip = false;
    } else if (const auto info = _unlockObjFacade.M_GetUnlockPercentInfo();
               info && info->m_EndPercent >= 100 && screenReady(kUnlockScreen)) {
        Event_UnlockObjScreen unlock;
        // This is the copy made by SetUnlockImage, whose name carries the object's id.
        if (Image* slider = Img_UnlockSlider.get()) unlock.m_Sprite = slider->sprite;
        bus.publish(unlock);
        return;
    } else if (_levelShowIndex.IsLastSmallLevel() && screenReady(kBigLevelRewardScreen)) {
        bus.publish(Event_BigLevelEnd{_levelShowIndex.ShowLevelBig()});
        return;
    } else if (_specialEvent.M_1Of3() && screenReady(kLotteryScreen)) {
        bus.publish(Event_1Of3{});
        return;
    }
    bus.publish(Event_GameStateChange{GameStateChange::NextLevelPart1});
}

void UISuccessPanel::OnClose() {
    _adLoading.Stop();
    _engine.bus().publish(Event_SDK_StopJudgeRewardAdState{});
    _showing.clear();
    // Clearing _showing drops the routine that would have ended the pulse, so a pulse still
    // running has to be killed here.
    if (_pulse) {
        _engine.tweens().kill(_pulse);
        _pulse = 0;
    }
}

}  // namespace atelier
