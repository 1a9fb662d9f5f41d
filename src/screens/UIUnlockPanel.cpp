/*
 * Offers the player the object the progress bar has just completed, for a reward ad, then leads on
 * to the next part of the game. OnInit builds the view and finds its parts, OnOpen picks the
 * pictures or the model from the object's id, and OnShow starts the staged entrance. The ad and
 * the store answer through callbacks, so the flags _decided and _adPending keep the choice from
 * being made twice. Each way out calls OpenNextPanel before CloseSelf, and OnClose then saves the
 * object as earned or lost, going by m_unlockSuccess.
 */
#include "screens/UIUnlockPanel.h"

#include <string>

#include <spdlog/spdlog.h>

#include "content/sprites/ui_sprites.h"
#include "level/LevelFacade.h"
#include "level/LevelShowIndex.h"
#include "meta/Module_SpecialEvent.h"
#include "meta/UnlockObjFacade.h"
#include "platform/engine/engine.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/ui_mesh_graphic.h"
#include "screens/ButtonSound.h"
#include "screens/HandOnScreens.h"
#include "screens/UIUnlockPanelData.h"
#include "shared/events/AdsEvents.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/MetaEvents.h"

namespace atelier {
namespace {

// Sets activity and scale together, so a part shown at scale 0 is active but invisible until a
// tween grows it. A reference that no longer resolves is skipped.
template <class T>
void showUnlockPart(const Ref<T>& element, bool shown, float scale) {
    if (T* e = element.get()) {
        e->gameObject().setActive(shown);
        e->transform().setLocalScale(Vector3(scale));
    }
}

// The axis must have unit length, as glm::angleAxis expects. Callers multiply it on the right of
// the current rotation, so the turn is about the object's own axis.
Quaternion unlockTurnAbout(Vector3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

}  // namespace

UIUnlockPanel::UIUnlockPanel(Engine& engine, Resources& resources, LevelShowIndex& levelShowIndex,
                             LevelFacade& levelFacade, UnlockObjFacade& unlockObjFacade,
                             Module_SpecialEvent& specialEvent)
    : _engine(engine),
      _resources(resources),
      _levelShowIndex(levelShowIndex),
      _levelFacade(levelFacade),
      _unlockObjFacade(unlockObjFacade),
      _specialEvent(specialEvent),
      // The pop of the object: past full size, then settling.
      n_3dObjCurve({{0.0f, 0.0f, 0.0f, 2.6f}, {0.7f, 1.12f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}),
      _adLoading(engine.timers()) {}

// The ad and store callbacks capture this and may be called after the panel is gone; ending the
// lifetime is what makes their alive() check stop them.
UIUnlockPanel::~UIUnlockPanel() {
    _life.End();
}

void UIUnlockPanel::OnInit() {
    m_spriteAtlas = _engine.panels().atlases().load(content::kUiAtlasName);
    if (!m_spriteAtlas)
        spdlog::error("{}: the atlas {} is missing; the screen shows no pictures", kName,
                      content::kUiAtlasName);
    // Must come before the lookups below, which find the parts by the names the view gives them. A
    // name changed in only one of the two places leaves that reference without its part.
    BuildView(*root(), m_spriteAtlas);
    Title = Ref<Image>(find<Image>("Title"));
    Img_Name = Ref<Image>(find<Image>("Img_Name"));
    Img_Light = Ref<Image>(find<Image>("Img_Light"));
    Img_NewObj = Ref<Image>(find<Image>("Img_NewObj"));
    Img_AdsLoading = Ref<Image>(find<Image>("Img_AdsLoading"));
    Point_3dNewObj = Ref<RectTransform>(find<RectTransform>("Point_3dNewObj"));
    Turntable = Ref<RectTransform>(find<RectTransform>("Turntable"));
    Btn_Get = Ref<Button>(find<Button>("Btn_Get"));
    Btn_Lose = Ref<Button>(find<Button>("Btn_Lose"));
    m_mainCanvasGroup = Ref<CanvasGroup>(&root()->addComponent<CanvasGroup>());
}

void UIUnlockPanel::OnOpen(PanelData* data) {
    // Opened once per object; a repeated request finds the screen as it is.
    if (_set) return;
    _set = true;
    // Null data or data of another type gives a null request, and the screen then opens without a
    // picture.
    const auto* request = dynamic_cast<const UIUnlockPanelData*>(data);
    M_setObject(request ? request->m_UnlockSprite : nullptr);

    if (Button* get = Btn_Get.get())
        get->onClick().subscribe([this](UIClick) { OnGetClick(); }) | addTo(subscriptions());
    if (Button* lose = Btn_Lose.get())
        lose->onClick().subscribe([this](UIClick) { OnLoseClick(); }) | addTo(subscriptions());
    M_judgeRewardAd();
}

void UIUnlockPanel::M_setObject(const SpritePtr& sprite) {
    const auto object = _unlockObjFacade.M_GetSingleUnlockObjWithProgressBar();
    _id = object ? object->m_Id : std::string();
    if (_id.empty())
        spdlog::error("{}: the progress bar has no object to offer; the screen only leads on", kName);
    // The id's first two parts: category and kind ("4_2_1" is tool kind 2).
    const std::size_t first = _id.find('_');
    // For "4_2_1" the first underscore is at 1, so the category is "4" and the kind is the single
    // character from 2, "2". An id without an underscore is all category and has an empty kind.
    // With only one underscore, as in "4_2", the length becomes huge and substr cuts it at the end
    // of the string, again giving "2".
    const std::string category = _id.substr(0, first);
    const std::string kind = first == std::string::npos
                                 ? std::string()
                                 : _id.substr(first + 1, _id.find('_', first + 1) - first - 1);

    if (Image* picture = Img_NewObj.get()) picture->sprite = sprite;
    if (Image* title = Title.get(); title && m_spriteAtlas)
        title->sprite = m_spriteAtlas->GetSprite("NewTitle_" + category);
    // Every object has its name plate: a tool by its kind, anything else by its whole id.
    const bool tool = category == kToolCategory;
    SpritePtr plate;
    // "4_2_1" asks for "NewTools_2", while an id such as "1_3" asks for "NewName_1_3". If there is
    // no usable plate, m_couldActiveName stays false and ShowIE leaves the name hidden.
    if (m_spriteAtlas && !_id.empty())
        plate = m_spriteAtlas->GetSprite(tool ? "NewTools_" + kind : "NewName_" + _id);
    m_couldActiveName = plate && !plate->empty();
    if (Image* name = Img_Name.get()) name->sprite = plate;

    // Only a tool tries for a model; if that fails, _modelShown is false and the picture below
    // stays on.
    _modelShown = tool && M_create3dObject();
    if (Image* picture = Img_NewObj.get()) picture->gameObject().setActive(!_modelShown);

    // The light rays turn slowly against the clock.
    _engine.timers().everyFrame([light = Img_Light] {
        if (Image* rays = light.get()) {
            // One degree per frame, so a full turn takes 360 frames and its speed follows the
            // frame rate.
            Transform& t = rays->transform();
            t.setLocalRotation(t.localRotation() * unlockTurnAbout({0, 0, 1}, kLightDegreesPerFrame));
        }
    }) | addTo(m_mainDisposale);
    (void)_engine.audio().play(kOpenSound);
}

// Returns true only when a model hangs on the turntable; each false return leaves M_setObject to
// show the flat picture instead.
bool UIUnlockPanel::M_create3dObject() {
    const auto object = _unlockObjFacade.M_GetSingleUnlockObjWithProgressBar();
    RectTransform* turntable = Turntable.get();
    if (!object || !turntable) return false;
    const std::string model = _unlockObjFacade.M_Get3dResName(object->m_Id);
    GameObject* copy =
        model.empty() ? nullptr : _resources.instantiate(model, root()->scene(), &turntable->transform());
    if (!copy) {
        // The picture stands in for a tool whose model is missing.
        spdlog::error("{}: no model \"{}\" for the tool {}; its picture is shown", kName, model,
                      object->m_Id);
        return false;
    }
    Transform& t = copy->transform();
    // The copy is a child of the turntable, so these values are relative to it, and the model
    // turns along with it.
    t.setLocalPosition(object->m_PosOnUI);
    t.setLocalEulerAngles(object->m_RotOnUI);
    t.setLocalScale(object->m_ScaOnUI);
    // The turntable's graphic shows it; the stage's cameras never draw it.
    UIMeshGraphic::TakeOver(*copy);
    turntable->transform().setLocalRotation(glm::identity<Quaternion>());
    _engine.timers().everyFrame([table = Turntable] {
        if (RectTransform* spin = table.get()) {
            Transform& st = spin->transform();
            st.setLocalRotation(st.localRotation() * unlockTurnAbout({0, 1, 0}, kModelDegreesPerFrame));
        }
    }) | addTo(m_mainDisposale);
    return true;
}

void UIUnlockPanel::M_judgeRewardAd() {
    // The spinner starts before the question is published, so an answer that arrives during the
    // publish already finds it running.
    _adLoading.Start(Img_AdsLoading, m_spriteAtlas);
    Event_SDK_JudgeRewardAdState judge;
    judge.m_callback = [this, alive = _life.watch()] {
        if (alive()) _adLoading.ShowLoaded(kAdReadySprite);
    };
    _engine.bus().publish(judge);
}

void UIUnlockPanel::OnShow() {
    _engine.routines().start(ShowIE()) | addTo(subscriptions());
}

// Brings the parts in one after another: object, Get, title with name plate, then Lose. The waits
// of 0.1, 0.5, 0.1 and 2.0 s add up to the 2.7 s of kLoseAfter; a change to one must be matched in
// the other.
Routine UIUnlockPanel::ShowIE() {
    if (CanvasGroup* group = m_mainCanvasGroup.get()) group->alpha = 0.0f;
    _engine.tweens().start(canvasGroupAlpha(m_mainCanvasGroup, 1.0f, 0.1));
    showUnlockPart(Title, false, 0.0f);
    showUnlockPart(Point_3dNewObj, false, 0.0f);
    showUnlockPart(Btn_Get, false, 0.0f);
    showUnlockPart(Btn_Lose, false, 0.0f);
    showUnlockPart(Img_Name, false, 0.0f);
    co_await seconds(0.1);

    // Activated at scale 0 first, so that the tween's first frame doesn't flash the object at full
    // size.
    showUnlockPart(Point_3dNewObj, true, 0.0f);
    if (RectTransform* anchor = Point_3dNewObj.get())
        _engine.tweens().start(scaleTo(anchor->transform(), 1.0f, 0.5).setCurve(n_3dObjCurve));
    co_await seconds(0.5);

    showUnlockPart(Btn_Get, true, 0.0f);
    if (Button* get = Btn_Get.get()) _engine.tweens().start(scaleTo(get->transform(), 1.0f, 0.1));
    co_await seconds(0.1);

    showUnlockPart(Title, true, 0.0f);
    if (Image* title = Title.get())
        _engine.tweens().start(scaleTo(title->transform(), 1.0f, 0.25).setEase(Ease::OutBack));
    if (m_couldActiveName) {
        showUnlockPart(Img_Name, true, 0.0f);
        if (Image* name = Img_Name.get()) _engine.tweens().start(scaleTo(name->transform(), 1.0f, 0.25));
    }
    co_await seconds(2.0);

    showUnlockPart(Btn_Lose, true, 0.0f);
    if (Button* lose = Btn_Lose.get()) _engine.tweens().start(scaleTo(lose->transform(), 1.0f, 0.1));
}

void UIUnlockPanel::OnGetClick() {
    (void)_engine.audio().play(kButtonSound);
    // A second tap while an ad is pending, or after the choice is made, plays the sound but asks
    // for nothing.
    if (_decided || _adPending) return;
    if (_id.empty()) {
        // Nothing to take: the screen only leads on.
        _decided = true;
        OpenNextPanel();
        CloseSelf();
        return;
    }
    // Set before publishing, because the callback clears it and could run while the event is still
    // being published.
    _adPending = true;
    Event_SDK_OpenRewardAd open;
    open.m_Name = RewardAdName::RewardAd_UnlockNewObject_;
    open.m_Info.m_Level = _levelFacade.Level();
    open.m_Info.m_Item = _id;
    open.m_Callback = [this, alive = _life.watch()](AdState state) {
        if (alive()) OnRewardAd(state);
    };
    _engine.bus().publish(open);
}

void UIUnlockPanel::OnRewardAd(AdState state) {
    // Cleared for every result, so after a failed load Get can ask again. Lose stays usable while
    // an ad is pending, so a result that comes after declining is dropped by the next check.
    _adPending = false;
    if (_decided) return;
    switch (state) {
        case AdState::PlayComplete: {
            _decided = true;
            Event_UI_OpenStorePanel store;
            store.m_single.m_UnlockId = _id;
            store.m_single.m_Is3d = _modelShown;
            if (RectTransform* anchor = Point_3dNewObj.get())
                store.m_single.m_3d = Ref<Transform>(&anchor->transform());
            if (Image* picture = Img_NewObj.get())
                store.m_single.m_2d = Ref<Transform>(&picture->transform());
            // The panel stays open while the store shows the object, since the store is given
            // references to this screen's transforms. Leading on and closing wait for this
            // callback.
            store.m_single.m_StorePanelClose = [this, alive = _life.watch()] {
                if (alive()) OnStorePanelClose();
            };
            _engine.bus().publish(store);
            break;
        }
        case AdState::CloseEarly:
            // An ad closed early counts as a decision: m_unlockSuccess stays false, so OnClose
            // records the object as lost.
            _decided = true;
            OpenNextPanel();
            CloseSelf();
            break;
        case AdState::LoadFailed:
            // Nothing to watch yet: the player may try again or decline.
            break;
    }
}

void UIUnlockPanel::OnLoseClick() {
    (void)_engine.audio().play(kButtonSound);
    if (_decided) return;
    _decided = true;
    OpenNextPanel();
    CloseSelf();
}

void UIUnlockPanel::OnStorePanelClose() {
    // The only place that marks the object as earned. It must come before CloseSelf, because
    // OnClose reads the flag.
    m_unlockSuccess = true;
    OpenNextPanel();
    CloseSelf();
}

void UIUnlockPanel::OpenNextPanel() {
    EventBus& bus = _engine.bus();
    const auto screenReady = [this](const char* screen) {
        return HandOnScreenReady(_engine.panels(), kName, screen);
    };
    // The big-level reward comes first, then the lottery, then the next level. A screen that isn't
    // ready is passed over, so a last small level without its reward screen can still lead to the
    // lottery.
    if (_levelShowIndex.IsLastSmallLevel() && screenReady(kBigLevelRewardScreen)) {
        bus.publish(Event_BigLevelEnd{_levelShowIndex.ShowLevelBig()});
    } else if (_specialEvent.M_1Of3() && screenReady(kLotteryScreen)) {
        bus.publish(Event_1Of3{});
    } else {
        bus.publish(Event_GameStateChange{GameStateChange::NextLevelPart1});
    }
}

void UIUnlockPanel::OnClose() {
    // The outcome is saved now, after the next screen was asked for: the store has counted its cells.
    if (!_id.empty()) {
        if (m_unlockSuccess)
            _unlockObjFacade.M_GetObjWithProgressBar();
        else
            _unlockObjFacade.M_LoseObjWithProgressBar();
    }
    // Stops the per-frame turning of the light rays and the model.
    m_mainDisposale.clear();
    _adLoading.Stop();
    _engine.bus().publish(Event_SDK_StopJudgeRewardAdState{});
    if (Button* lose = Btn_Lose.get()) _engine.tweens().killTarget(&lose->transform());
}

}  // namespace atelier
