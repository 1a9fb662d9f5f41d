/*
 * Takes a gift box from closed to opened and shows what it held. A press on the free button, or a
 * fully watched ad, moves _openType from Close to Half and publishes Event_OpenGiftBox. The box
 * then waits for M_Refresh with the number of open boxes: a Half box shows its coins or object and
 * becomes Open, while a box still closed trades its free button for the ad button. The spinner and
 * the repeating question run only for the ad offer.
 */
#include "screens/GiftBoxButton.h"

#include <string>

#include "level/LevelFacade.h"
#include "meta/Module_SpecialEvent.h"
#include "meta/UnlockObjFacade.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/text.h"
#include "screens/ButtonSound.h"
#include "shared/events/AdsEvents.h"
#include "shared/events/FeedbackEvents.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/MetaEvents.h"

namespace atelier {
namespace {

// A missing child or component gives an empty reference, and the code using the parts checks for
// that, so a box may lack some of them.
template <class T>
Ref<T> boxPart(GameObject& box, const char* name) {
    Transform* found = box.transform().findRecursive(name);
    return Ref<T>(found ? found->gameObject().getComponent<T>() : nullptr);
}

template <class T>
void showBoxPart(const Ref<T>& part, bool shown) {
    if (T* p = part.get()) p->gameObject().setActive(shown);
}

}  // namespace

GiftBoxButton::GiftBoxButton(Engine& engine, LevelFacade& levelFacade, Module_SpecialEvent& specialEvent,
                             UnlockObjFacade& unlockObjFacade, std::shared_ptr<SpriteAtlas> atlas, GameObject& box)
    : _engine(engine),
      _levelFacade(levelFacade),
      _specialEvent(specialEvent),
      _unlockObjFacade(unlockObjFacade),
      _atlas(std::move(atlas)),
      _box(box),
      m_ButtonOfStep1(boxPart<Button>(box, "Btn_OpenFree")),
      m_ButtonOfStep2(boxPart<Button>(box, "Btn_OpenAd")),
      m_ShowOfStep1(boxPart<Image>(box, "Img_BoxClose")),
      m_ShowOfStep2(boxPart<Image>(box, "Img_BoxOpen")),
      m_ResultOfGetObj(boxPart<Image>(box, "Img_ResultObj")),
      m_ImageOfLoadingAds(boxPart<Image>(box, "Img_LoadingAds")),
      m_ResultOfGetCoin(boxPart<RectTransform>(box, "ResultCoin")),
      m_TextOfGetCoinNum(boxPart<Text>(box, "Tex_CoinNum")),
      _adLoading(engine.timers()) {}

GiftBoxButton::~GiftBoxButton() {
    // Ending the lifetime first makes a late ad callback return before it touches the box.
    // Clearing the subscriptions also cancels a store opening that is still waiting on its timer.
    _life.End();
    _subscriptions.clear();
    _asking.dispose();
    _adLoading.Stop();
}

void GiftBoxButton::Start() {
    if (Button* free = m_ButtonOfStep1.get())
        free->onClick().subscribe([this](UIClick) { OpenFree(); }) | addTo(_subscriptions);
    if (Button* ad = m_ButtonOfStep2.get())
        ad->onClick().subscribe([this](UIClick) { OpenByAd(); }) | addTo(_subscriptions);
    showBoxPart(m_ButtonOfStep1, true);
    showBoxPart(m_ShowOfStep1, true);
    showBoxPart(m_ButtonOfStep2, false);
    showBoxPart(m_ShowOfStep2, false);
    showBoxPart(m_ResultOfGetCoin, false);
    showBoxPart(m_ResultOfGetObj, false);
}

void GiftBoxButton::OpenFree() {
    if (_openType != OpenType::Close) return;
    (void)_engine.audio().play(kButtonSound);
    Opened();
}

void GiftBoxButton::Opened() {
    // Set before publishing, because M_Refresh may be called while the event is being handled and
    // recognises the box just opened by Half.
    _openType = OpenType::Half;
    _engine.bus().publish(Event_OpenGiftBox{});
}

void GiftBoxButton::OpenByAd() {
    // _watching refuses a second press while an ad is still unanswered.
    if (_openType != OpenType::Close || _watching) return;
    (void)_engine.audio().play(kButtonSound);
    Event_SDK_OpenRewardAd open;
    open.m_Name = RewardAdName::RewardAd_UnlockWith1Of3_;
    open.m_Info.m_Level = _levelFacade.Level();
    open.m_Info.m_Item = _unlockObjFacade.M_GetNowUnlockObjsWith1Of3Id();
    _watching = true;
    open.m_Callback = [this, alive = _life.watch()](AdState state) {
        if (!alive()) return;
        // Cleared whatever the outcome, so that after an ad that was not completed the button can
        // be pressed again.
        _watching = false;
        // Only a watched ad opens the box; anything else leaves it closed.
        if (state == AdState::PlayComplete && _openType == OpenType::Close) Opened();
    };
    _engine.bus().publish(open);
}

void GiftBoxButton::M_Refresh(int openCount) {
    switch (_openType) {
        case OpenType::Half: {
            if (GameObject* box = _box.get()) _engine.bus().publish(Event_Effect_Unlock{box->transform().position()});
            // The box is open, so the ad sign and its repeated question have no more use; an
            // answer still on its way finds the spinner stopped and changes nothing.
            _adLoading.Stop();
            _asking.dispose();
            const int n = _specialEvent.M_get1Of3Count();
            if (openCount == 2) {
                ShowObject();
            } else {
                // With n = 2 the first box pays 200 + 200 = 400 coins and the third 300 + 300 =
                // 600. Any count above 2 pays as the third.
                ShowCoins(openCount <= 1 ? FirstCoins(n) : ThirdCoins(n));
            }
            break;
        }
        case OpenType::Close:
            showBoxPart(m_ButtonOfStep1, false);
            showBoxPart(m_ButtonOfStep2, true);
            OfferAd();
            break;
        case OpenType::Open:
            break;
    }
}

void GiftBoxButton::ShowCoins(int amount) {
    showBoxPart(m_ButtonOfStep1, false);
    showBoxPart(m_ButtonOfStep2, false);
    showBoxPart(m_ShowOfStep1, false);
    showBoxPart(m_ShowOfStep2, true);
    showBoxPart(m_ResultOfGetCoin, true);
    showBoxPart(m_ResultOfGetObj, false);
    // Open is set before the coins are announced, so a refresh during that event does not pay the
    // box twice.
    _openType = OpenType::Open;
    if (Text* text = m_TextOfGetCoinNum.get()) text->text = std::to_string(amount);
    Event_CollectCoin collect;
    collect.m_GetCoin = amount;
    // Without the coin group the event keeps its default start position, and the coins are still
    // paid.
    if (RectTransform* coins = m_ResultOfGetCoin.get()) collect.m_StartPos = coins->transform().position();
    _engine.bus().publish(collect);
}

void GiftBoxButton::ShowObject() {
    showBoxPart(m_ButtonOfStep1, false);
    showBoxPart(m_ButtonOfStep2, false);
    showBoxPart(m_ShowOfStep1, false);
    showBoxPart(m_ShowOfStep2, true);
    showBoxPart(m_ResultOfGetCoin, false);
    showBoxPart(m_ResultOfGetObj, true);
    // Set ahead of the early return below, so the box counts as open even when there is no object
    // or picture to show.
    _openType = OpenType::Open;
    const auto info = _unlockObjFacade.M_GetUnlockInfoWith1Of3();
    Image* picture = m_ResultOfGetObj.get();
    if (!info || !picture) return;
    if (_atlas) picture->sprite = _atlas->GetSprite(info->m_ImageName);

    // A copy flies into the store; the box keeps showing what it held.
    GameObject& original = picture->gameObject();
    Transform* parent = original.transform().parent();
    GameObject& copy = original.scene().instantiate(original, parent, false);
    copy.setName("Img_ResultObj_Flying");
    // Place and scale are copied from the original, so the copy lies exactly over it until it
    // flies.
    copy.transform().setLocalPosition(original.transform().localPosition());
    copy.transform().setLocalScale(original.transform().localScale());
    Ref<Transform> flying(&copy.transform());
    const std::string id = info->m_Id;
    // The half second leaves the object in view before the store opens. The timer belongs to
    // _subscriptions, which keeps the callback from running on a destroyed box.
    _engine.timers().after(0.5, [this, flying, id] {
        Event_UI_OpenStorePanel store;
        store.m_single.m_UnlockId = id;
        store.m_single.m_Is3d = false;
        store.m_single.m_2d = flying;
        store.m_single.m_Scale = 2.0f;
        _engine.bus().publish(store);
    }) | addTo(_subscriptions);
}

void GiftBoxButton::OfferAd() {
    // Asked afresh at every opening (an ad watched for another box has to load again), and again every few
    // seconds while the sign turns.
    _adLoading.Watch(_engine.bus(), m_ImageOfLoadingAds, _atlas, kAdReadySprite);
    // Keeps ticking after the ready picture stands, but AskAgain returns at once when nothing
    // turns.
    _asking = _engine.timers().every(kAskAgainSeconds, [this] { _adLoading.AskAgain(); });
}

}  // namespace atelier
