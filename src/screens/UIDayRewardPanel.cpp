/*
 * Shows a day's coin reward, lets the player earn it with an ad or skip it, and then starts the
 * next step once. OnInit builds the view and takes references by object name, OnOpen fills in the
 * day and hooks up the buttons, and OnShow runs the timed reveal. The ad's answer and the Continue
 * button both end in M_openNextPanel, where _goneOn lets just the first through. The turning
 * pictures are held in m_mainDisposale, which OnClose clears, while the clicks and the reveal are
 * held in subscriptions().
 */
#include "screens/UIDayRewardPanel.h"

#include <string>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "content/sprites/ui_sprites.h"
#include "level/LevelFacade.h"
#include "meta/Module_SpecialEvent.h"
#include "platform/engine/engine.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/ButtonSound.h"
#include "screens/RewardScreenParts.h"
#include "screens/UIDayRewardPanelData.h"
#include "shared/events/AdsEvents.h"
#include "shared/events/FeedbackEvents.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/MetaEvents.h"

namespace atelier {

UIDayRewardPanel::UIDayRewardPanel(Engine& engine, LevelFacade& levelFacade, Module_SpecialEvent& specialEvent,
                                   Resources& resources)
    : _engine(engine),
      _levelFacade(levelFacade),
      _specialEvent(specialEvent),
      _resourceLoader(resources),
      _adLoading(engine.timers()) {}

UIDayRewardPanel::~UIDayRewardPanel() {
    _life.End();
}

// Day 1 gives 390 and day 10 gives 660. The label and the payout both call this, so the shown and
// the paid sums agree.
int UIDayRewardPanel::M_getCoinCount(int day) {
    return 30 * day + 360;
}

void UIDayRewardPanel::OnInit() {
    _atlas = LoadUiAtlas(_engine, kName);
    // The names looked up below are the ones BuildView gives its objects, so a rename there needs
    // the same rename here. Without an atlas nothing is built, which is why later code tests
    // references such as Btn_Get before using them.
    if (_atlas) BuildView(*root(), *_atlas);
    Tex_Day = Ref<Text>(find<Text>("Tex_Day"));
    Tex_Coin = Ref<Text>(find<Text>("Tex_Coin"));
    Img_Complete = Ref<Image>(find<Image>("Img_Complete"));
    Img_Light = Ref<Image>(find<Image>("Img_Light"));
    Img_CoinJar = Ref<Image>(find<Image>("Img_CoinJar"));
    Img_AdsLoading = Ref<Image>(find<Image>("Img_AdsLoading"));
    CoinTitle = Ref<RectTransform>(find<RectTransform>("CoinTitle"));
    Effect_Coin = Ref<RectTransform>(find<RectTransform>("Effect_Coin"));
    CoinJar = Ref<RectTransform>(find<RectTransform>("CoinJar"));
    Btn_Get = Ref<Button>(find<Button>("Btn_Get"));
    Btn_Continue = Ref<Button>(find<Button>("Btn_Continue"));
    m_mainCanvasGroup = Ref<CanvasGroup>(root()->addComponent<CanvasGroup>());
    // Keeps the view invisible until the reveal fades it in.
    m_mainCanvasGroup->alpha = 0.0f;

    // The rays turn a degree every frame about the screen's facing axis.
    _engine.timers().everyFrame([light = Img_Light] {
        if (Image* image = light.get()) TurnAbout(image->transform(), {0, 0, 1}, 1.0f);
    }) | addTo(m_mainDisposale);
    M_createCoinEffect();
    (void)_engine.audio().play(kOpenSound);
}

void UIDayRewardPanel::M_createCoinEffect() {
    RectTransform* anchor = Effect_Coin.get();
    if (!anchor) return;
    GameObject* effect = _resourceLoader.instantiate(kCoinEffectTemplate, root()->scene(), &anchor->transform());
    if (!effect) {
        spdlog::warn("{}: no {}; the jar shows without its coins", kName, kCoinEffectTemplate);
        return;
    }
    // The scale here is local: PopIn later brings the anchor to 0.7, so the effect ends at 350
    // within the view.
    PlaceOnUiLayer(*effect, {0, 0, 0}, {0, 0, 0}, 500.0f);
}

void UIDayRewardPanel::M_createCoinJar() {
    RectTransform* anchor = CoinJar.get();
    // A jar already under the anchor is kept, so showing the screen again does not stack a second
    // one.
    if (!anchor || anchor->transform().childCount() > 0) return;
    GameObject* jar = _resourceLoader.instantiate(kCoinJarTemplate, root()->scene(), &anchor->transform());
    if (!jar) {
        spdlog::warn("{}: no {}; the reward shows without its jar", kName, kCoinJarTemplate);
        return;
    }
    PlaceOnUiLayer(*jar, {-16.0f, -44.0f, 0.0f}, {1.123f, -0.057f, -14.954f}, 7000.0f);
}

void UIDayRewardPanel::OnOpen(PanelData* data) {
    // Null data, or data of another type, leaves m_Day as it was, which is 0 on a new panel.
    if (auto* day = dynamic_cast<UIDayRewardPanelData*>(data)) m_Day = day->m_Day;
    if (Text* text = Tex_Day.get()) text->text = fmt::format("第 {0} 天", m_Day);
    if (Text* text = Tex_Coin.get()) text->text = std::to_string(M_getCoinCount(m_Day));
    if (Button* get = Btn_Get.get())
        get->onClick().subscribe([this](UIClick) { M_onGet(); }) | addTo(subscriptions());
    if (Button* next = Btn_Continue.get())
        next->onClick().subscribe([this](UIClick) { M_onContinue(); }) | addTo(subscriptions());
    M_judgeRewardAd();
}

void UIDayRewardPanel::M_judgeRewardAd() {
    _adLoading.Watch(_engine.bus(), Img_AdsLoading, _atlas, kAdReadySprite);
}

void UIDayRewardPanel::OnShow() {
    _engine.routines().start(M_showEffectIE()) | addTo(subscriptions());
}

// Counted from the start, the jar pops in at 0.1 s, the coins, titles and badge at 0.6 s, Get at
// 0.7 s and Continue at 2.7 s.
Routine UIDayRewardPanel::M_showEffectIE() {
    if (CanvasGroup* group = m_mainCanvasGroup.get()) group->alpha = 0.0f;
    _engine.tweens().start(canvasGroupAlpha(m_mainCanvasGroup, 1.0f, 0.1));
    const std::initializer_list<Transform*> parts = {
        PartOf(Tex_Day), PartOf(Img_Complete), PartOf(CoinTitle), PartOf(Img_CoinJar),
        PartOf(CoinJar), PartOf(Effect_Coin),  PartOf(Btn_Get),   PartOf(Btn_Continue)};
    // All parts are hidden before the first wait, so none is seen at full size while the group
    // fades in.
    for (Transform* part : parts) HidePart(part);
    M_createCoinJar();
    if (RectTransform* jar = CoinJar.get()) {
        // Each show starts from the same facing. The turn is put on the anchor, which leaves the
        // jar's own tilt alone; at one degree a frame a full turn takes 360 frames.
        jar->transform().setLocalRotation(glm::identity<Quaternion>());
        _engine.timers().everyFrame([jar = CoinJar] {
            if (RectTransform* anchor = jar.get()) TurnAbout(anchor->transform(), {0, 1, 0}, 1.0f);
        }) | addTo(m_mainDisposale);
    }
    co_await seconds(0.1);

    PopIn(_engine, PartOf(CoinJar), 1.0f, 0.5, Ease::OutBack);
    co_await seconds(0.5);
    PopIn(_engine, PartOf(Effect_Coin), 0.7f, 0.1);
    PopIn(_engine, PartOf(CoinTitle), 1.0f, 0.1);

    PopIn(_engine, PartOf(Tex_Day), 1.0f, 0.25, Ease::OutBack);
    PopIn(_engine, PartOf(Img_Complete), 1.0f, 0.25, Ease::OutBack);
    co_await seconds(0.1);

    PopIn(_engine, PartOf(Btn_Get), 1.0f, 0.1);
    co_await seconds(2.0);

    // Skipping is offered only once the offer has been seen.
    PopIn(_engine, PartOf(Btn_Continue), 1.0f, 0.1);
}

void UIDayRewardPanel::M_onGet() {
    if (_goneOn) return;
    (void)_engine.audio().play(kButtonSound);
    Event_SDK_OpenRewardAd open;
    open.m_Name = RewardAdName::RewardAd_GetDayCompleteCoin_;
    open.m_Info.m_Level = _levelFacade.Level();
    open.m_Callback = [this, alive = _life.watch()](AdState state) {
        // The answer can come after the screen is destroyed or after Continue has moved on, and
        // then it pays nothing. The watch must be asked first, because _goneOn is a member and can
        // be read only while the screen lives.
        if (!alive() || _goneOn) return;
        switch (state) {
            case AdState::PlayComplete: {
                Event_CollectCoin collect;
                collect.m_GetCoin = M_getCoinCount(m_Day);
                // The coins are published before moving on, since M_openNextPanel closes the
                // screen this start position is read from.
                if (Image* jar = Img_CoinJar.get()) collect.m_StartPos = jar->transform().position();
                _engine.bus().publish(collect);
                M_openNextPanel();
                break;
            }
            case AdState::CloseEarly:
                // An ad closed early pays no coins but still leaves the screen.
                M_openNextPanel();
                break;
            case AdState::LoadFailed:
                // No ad to show: the offer stays, and Get can be pressed again.
                break;
        }
    };
    _engine.bus().publish(open);
}

void UIDayRewardPanel::M_onContinue() {
    // M_openNextPanel makes the same test; doing it here as well keeps a late press from playing
    // the sound.
    if (_goneOn) return;
    (void)_engine.audio().play(kButtonSound);
    M_openNextPanel();
}

void UIDayRewardPanel::M_openNextPanel() {
    // One way on per screen, whichever button or answer comes first.
    if (_goneOn) return;
    // Set before publishing, so a handler that leads back here during the publish returns at the
    // check above.
    _goneOn = true;
    // The lottery also needs its screen registered; if it is not, the game goes on to the next
    // level.
    if (_specialEvent.M_1Of3() && _engine.panels().isRegistered(kLotteryScreen)) {
        _engine.bus().publish(Event_1Of3{});
    } else {
        _engine.bus().publish(Event_GameStateChange{GameStateChange::NextLevelPart1});
    }
    CloseSelf();
}

void UIDayRewardPanel::OnClose() {
    m_mainDisposale.clear();
    _adLoading.Stop();
    _engine.bus().publish(Event_SDK_StopJudgeRewardAdState{});
    // Continue is the last part to pop in, and a quick press can close the screen while its 0.1 s
    // tween still runs, so that tween is ended here.
    if (Button* next = Btn_Continue.get()) _engine.tweens().killTarget(&next->transform(), false);
}

}  // namespace atelier
