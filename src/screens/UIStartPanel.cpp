/*
 * Drives the pre-level screen in stages. OnInit() builds the view, wires the side buttons and
 * parks them off screen; OnOpen() resets the start buttons and rebuilds the level strip;
 * Event_ShowStartButton then runs ShowStartButtonIE(), which brings in the target, the side
 * buttons and the start button that fits IsVip. Clicks leave the panel as bus events, and the VIP
 * path waits for the answer of a reward ad. Clicks, strip and pop-in are held in separate
 * disposables, so one stage can be stopped without touching the others.
 */
#include "screens/UIStartPanel.h"

#include <algorithm>
#include <string>

#include <spdlog/spdlog.h>

#include "content/sprites/ui_sprites.h"
#include "level/LevelFacade.h"
#include "level/LevelShowIndex.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layout.h"
#include "save/Module_DataSave.h"
#include "screens/ButtonSound.h"
#include "screens/LevelMission.h"
#include "shared/Module_DataInGame.h"
#include "shared/events/AdsEvents.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/MetaEvents.h"

namespace atelier {
namespace {

// The screens the side buttons open.
constexpr const char* kStoreScreen = "UIStorePanel";
constexpr const char* kFurnitureScreen = "UIFurniturePanel";

// A missing button is skipped. The subscription belongs to `into`, which must not outlive what the
// action captures, here the panel itself.
void subscribeClick(const Ref<Button>& button, CompositeDisposable& into, std::function<void()> action) {
    if (Button* b = button.get())
        b->onClick().subscribe([action = std::move(action)](UIClick) { action(); }) | addTo(into);
}

}  // namespace

// The references are only kept, so their objects must outlive the panel. mainCamera is stored
// uncalled; PlaceTarget() asks it anew each time it places the target.
UIStartPanel::UIStartPanel(Engine& engine, Module_DataSave& dataSave, LevelShowIndex& levelShowIndex,
                           LevelFacade& levelFacade, Module_DataInGame& dataInGame,
                           std::function<Camera*()> mainCamera)
    : _engine(engine),
      _dataSave(dataSave),
      _levelShowIndex(levelShowIndex),
      _levelFacade(levelFacade),
      _dataInGame(dataInGame),
      _mainCamera(std::move(mainCamera)),
      _adLoading(engine.timers()) {}

UIStartPanel::~UIStartPanel() {
    // Ends the lifetime that the ad callbacks captured as `alive`. An answer arriving later must
    // find it ended, or it would use a dead `this`.
    _life.End();
}

void UIStartPanel::OnInit() {
    _atlas = _engine.panels().atlases().load(content::kUiAtlasName);
    // The view must exist before the find() calls below, which look its parts up by the names that
    // BuildView() gave them.
    BuildView(*root(), *_atlas);
    Btn_Settings = find<Button>("Btn_Settings");
    Btn_Start = find<Button>("Btn_Start");
    Btn_VIP_Start = find<Button>("Btn_VIP_Start");
    Btn_VIP_Close = find<Button>("Btn_VIP_Close");
    Btn_Furniture = find<Button>("Btn_Furniture");
    Btn_Store = find<Button>("Btn_Store");
    Img_LevelBg = find<Image>("Img_LevelBg");
    Img_AdsLoading = find<Image>("Img_AdsLoading");
    Group = find<RectTransform>("Group");
    Target = find<RectTransform>("Target");
    Level_Now = find<Text>("Level_Now");
    Level_Next = find<Text>("Level_Next");

    // Subscribed here and not in OnOpen(), so that reopening does not add a second handler for the
    // same event.
    _engine.bus().subscribe<Event_ShowStartButton>([this](const Event_ShowStartButton&) {
        OnShowStartButton();
    }) | addTo(subscriptions());

    GameObject& panel = *root();
    _panelGroup = Ref<CanvasGroup>(panel.addComponent<CanvasGroup>());
    if (Group) {
        // The strip is the parent of Group and also holds the background, so one canvas group on
        // it fades both together. A group already there is reused.
        GameObject& strip = Group->transform().parent()->gameObject();
        CanvasGroup* group = strip.getComponent<CanvasGroup>();
        _stripGroup = Ref<CanvasGroup>(group ? *group : strip.addComponent<CanvasGroup>());
    }

    subscribeClick(Btn_Store, subscriptions(), [this] {
        PlayButtonSound();
        _engine.bus().publish(Event_UI_OpenStorePanel{});
    });
    subscribeClick(Btn_Furniture, subscriptions(), [this] {
        PlayButtonSound();
        _engine.bus().publish(Event_UI_OpenFurniturePanel{});
    });
    subscribeClick(Btn_Settings, subscriptions(), [this] {
        PlayButtonSound();
        _engine.bus().publish(Event_UI_OpenSettingsPanel{});
    });

    // A side button whose screen is not part of the game yet stays hidden rather than open nothing.
    for (auto [button, screen] :
         {std::pair{Btn_Store, kStoreScreen}, std::pair{Btn_Furniture, kFurnitureScreen}})
        if (button && !_engine.panels().isRegistered(screen)) button->gameObject().setActive(false);

    // The side buttons wait off screen until the model has walked in.
    if (Btn_Store) {
        // The place from the layout is saved before the shift, because ShowStartButtonIE() slides
        // the button back to it. With the default distance of 300, a home of x = 278 waits at 578;
        // the furniture button goes the other way.
        Transform& t = Btn_Store->transform();
        _storeX = t.localPosition().x;
        t.setLocalPosition({_storeX + m_buttonMoveDistance, t.localPosition().y, t.localPosition().z});
    }
    if (Btn_Furniture) {
        Transform& t = Btn_Furniture->transform();
        _furnitureX = t.localPosition().x;
        t.setLocalPosition({_furnitureX - m_buttonMoveDistance, t.localPosition().y, t.localPosition().z});
    }
}

// Puts the screen back to its state before the model walks in, whatever the last visit left. The
// side buttons are not parked again: after their first slide they keep their place.
void UIStartPanel::OnOpen(PanelData*) {
    _stripRoutine.clear();
    _engine.routines().start(BuildLevelStripIE()) | addTo(_stripRoutine);

    // Opening again must not click twice.
    _openButtons.clear();
    subscribeClick(Btn_Start, _openButtons, [this] { OnStartClicked(); });
    subscribeClick(Btn_VIP_Start, _openButtons, [this] { OnVipStartClicked(); });
    subscribeClick(Btn_VIP_Close, _openButtons, [this] { OnVipCloseClicked(); });

    _showRoutine.clear();
    for (Component* c :
         {static_cast<Component*>(Btn_Start.get()), static_cast<Component*>(Btn_VIP_Start.get()),
          static_cast<Component*>(Btn_VIP_Close.get()), static_cast<Component*>(Target.get())}) {
        if (!c) continue;
        // A pop-in tween from the last visit may still be running and would overwrite the zero
        // scale, so it is killed first.
        _engine.tweens().killTarget(&c->transform());
        c->transform().setLocalScale(Vector3(0.0f));
        c->gameObject().setActive(false);
    }
    // The click handlers switch their buttons off. Without this, a second visit would show buttons
    // that take no press.
    if (Button* start = Btn_Start.get()) start->interactable = true;
    if (Button* vip = Btn_VIP_Start.get()) vip->interactable = true;
}

// Clearing _showRoutine also cancels the timer that would bring in the skip button, since that
// timer is held there too.
void UIStartPanel::OnClose() {
    StopJudgeRewardAd();
    _openButtons.clear();
    _stripRoutine.clear();
    _showRoutine.clear();
}

// Rebuilds the row as current badge, one mark for each small level, next badge, with the work
// spread over several frames. Group is tested again after the later waits because the view can go
// away meanwhile, and the raw `group`, `row`, `layout` and `fitter` hold only while it lives.
Routine UIStartPanel::BuildLevelStripIE() {
    if (CanvasGroup* strip = _stripGroup.get()) strip->alpha = 0.0f;
    co_await nextFrame();
    if (Text* now = Level_Now.get()) now->text = std::to_string(_levelShowIndex.ShowLevelBig());
    if (Text* next = Level_Next.get()) next->text = std::to_string(_levelShowIndex.ShowLevelBig() + 1);

    RectTransform* group = Group.get();
    if (!group) co_return;
    Transform& row = group->transform();
    // Destroyed children leave at the end of the frame: one a frame.
    while (row.childCount() > 3) {
        // Index 2 is a surplus mark as long as more than three children remain. A row of now,
        // mark, copy, copy, next loses two children and ends as now, mark, next. Without the wait,
        // childCount() would still include the destroyed child.
        _engine.scene().destroy(row.child(2).gameObject());
        co_await nextFrame();
        if (!Group) co_return;
    }
    auto* layout = group->gameObject().getComponent<HorizontalLayoutGroup>();
    auto* fitter = group->gameObject().getComponent<ContentSizeFitter>();
    if (layout) layout->enabled = true;
    if (fitter) fitter->enabled = true;
    co_await nextFrame();
    if (!Group || row.childCount() < 3) co_return;

    // The template is itself a mark, so there is at least one even for a maximum of 0. A maximum
    // of 4 adds three copies at index 2, between the template and the next badge, which makes six
    // children.
    const int marks = std::max(1, _levelShowIndex.ShowLevelSmallMax());
    GameObject& mark = row.child(1).gameObject();
    for (int i = 0; i < marks - 1; ++i) {
        GameObject& copy = _engine.scene().instantiate(mark, &row, false);
        copy.transform().setLocalScale(Vector3(1.0f));
        copy.transform().setSiblingIndex(2);
    }
    co_await nextFrame();
    if (!Group) co_return;

    // The row is arranged and fitted before its layout stops, whichever phase of the frame this is.
    layoutUiTree(group->gameObject());
    if (layout) layout->enabled = false;
    if (fitter) fitter->enabled = false;
    // The background is a sibling of Group and does not follow its size, so it is given the fitted
    // width here, after the layout pass. Axis 0 is the horizontal one.
    if (Image* background = Img_LevelBg.get())
        background->gameObject().getComponent<RectTransform>()->setSizeWithCurrentAnchors(0, group->size().x);
    // Every mark is set, not only the passed ones: the template may carry a tick from an earlier build.
    const int passed = _levelShowIndex.ShowLevelSmall();
    // Runs over children 1 to childCount - 2, leaving out the two badges. With four marks and
    // `passed` = 2, children 1 and 2 get the passed picture, 3 and 4 the other.
    for (int i = 1; i + 1 < static_cast<int>(row.childCount()); ++i) {
        Transform* picture = row.child(static_cast<std::size_t>(i)).find("Img");
        Image* image = picture ? picture->gameObject().getComponent<Image>() : nullptr;
        if (image) image->sprite = _atlas->GetSprite(i <= passed ? "已通关卡-图标" : "未通关卡-图标");
    }
}

// The strip is made transparent by BuildLevelStripIE(), and the half second gives that routine
// time to arrange the row before it shows. The fade then ends 0.8 s after the call.
void UIStartPanel::ShowLevel() {
    _engine.timers().after(0.5, [this] {
        _engine.tweens().start(canvasGroupAlpha(_stripGroup, 1.0f, 0.3));
    }) | addTo(subscriptions());
}

void UIStartPanel::M_hidePanel() {
    FadePanel(false);
}

void UIStartPanel::M_hide2ShowPanel() {
    FadePanel(true);
}

// The running fade is killed first, so that a quick hide and show do not pull the alpha both ways.
// Touch changes at once, not at the end of the fade.
void UIStartPanel::FadePanel(bool shown) {
    _engine.tweens().killTarget(_panelGroup.get());
    _engine.tweens().start(canvasGroupAlpha(_panelGroup, shown ? 1.0f : 0.0f, 0.1));
    setTouchEnabled(shown);
}

// A repeated event restarts the show. The old routine and its pending skip-button timer are
// dropped first, so that two runs do not overlap.
void UIStartPanel::OnShowStartButton() {
    _showRoutine.clear();
    _engine.routines().start(ShowStartButtonIE()) | addTo(_showRoutine);
}

// Projects a point above the model from the world to the screen and then into the panel's own
// coordinates. If there is no camera or the projection gives no point, the target falls back to
// (0, 200).
void UIStartPanel::PlaceTarget() {
    RectTransform* target = Target.get();
    RectTransform* panelRect = rectTransform();
    if (!target || !panelRect) return;
    glm::vec2 local{0.0f, 200.0f};
    if (Camera* camera = _mainCamera ? _mainCamera() : nullptr) {
        const Vector3 screen = camera->worldToScreenPoint(Vector3(0.0f, kTargetWorldY, 0.0f));
        if (auto point = _engine.panels().canvas().screenPointToLocalPointInRectangle(*panelRect,
                                                                                      {screen.x, screen.y}))
            local = *point;
    } else {
        spdlog::warn("{}: no main camera; the target stays in the middle", kName);
    }
    // The shop's camera leaves room for the bubble above her head; only a view it was not framed for
    // would push it off the screen, and then it stays at the edge.
    const UIRect area = panelRect->rect();
    const glm::vec2 size = target->size();
    // The target's pivot is the middle of its lower edge, so x keeps half a width from both sides
    // and y a full height from the top. For a 170 x 192 target in a rect from (-360, -640) to
    // (360, 640), x stays within -275 to 275 and y within -640 to 448. The panel must be at least
    // as large as the target, as std::clamp needs ordered bounds.
    local.x = std::clamp(local.x, area.min.x + size.x * 0.5f, area.max().x - size.x * 0.5f);
    local.y = std::clamp(local.y, area.min.y, area.max().y - size.y);
    target->transform().setLocalPosition({local.x, local.y, 0.0f});

    const std::string sprite = _levelFacade.m_IsVipLevel()
                                   ? "VipLevelTarget_" + std::to_string(_levelFacade.VipLevel())
                                   : "LevelTarget_" + std::to_string(_levelFacade.LevelReal());
    // Child 0 is the bubble and child 1 the picture, an order set in BuildView().
    if (Transform* picture = target->transform().childCount() > 1 ? &target->transform().child(1) : nullptr)
        if (Image* image = picture->gameObject().getComponent<Image>())
            image->sprite = _atlas->GetSprite(sprite);
}

// The object is activated at scale zero so that it is not seen at full size for a frame, then
// grows over 0.3 s. It is held by Ref and tested again after the wait, as it may be destroyed in
// between.
Routine UIStartPanel::PopIE(Ref<GameObject> object, bool elastic) {
    if (!object) co_return;
    object->transform().setLocalScale(Vector3(0.0f));
    object->setActive(true);
    co_await nextFrame();
    if (!object) co_return;
    _engine.tweens().start(
        scaleTo(object->transform(), 1.0f, 0.3).setEase(elastic ? Ease::InOutElastic : Ease::Linear));
}

// Target and start button are prepared at scale zero in one frame and grow from the next. IsVip is
// read once into `vip`, so the choice of button and the ad question agree within one run.
Routine UIStartPanel::ShowStartButtonIE() {
    PlaceTarget();
    if (Target) {
        Ref<GameObject> target(Target->gameObject());
        target->transform().setLocalScale(Vector3(0.0f));
        target->setActive(true);
    }
    const bool vip = _dataInGame.IsVip.value();
    Ref<GameObject> first =
        vip ? (Btn_VIP_Start ? Ref<GameObject>(Btn_VIP_Start->gameObject()) : Ref<GameObject>())
            : (Btn_Start ? Ref<GameObject>(Btn_Start->gameObject()) : Ref<GameObject>());
    if (first) {
        first->transform().setLocalScale(Vector3(0.0f));
        first->setActive(true);
    }
    for (auto [button, x] : {std::pair{Btn_Store, _storeX}, std::pair{Btn_Furniture, _furnitureX}})
        if (button) _engine.tweens().start(moveLocalX(button->transform(), x, m_buttonPopTime));
    if (vip) {
        // The skip button comes 2 s after the VIP start button began to pop in.
        _engine.timers().after(2.0, [this] {
            if (Btn_VIP_Close && _dataInGame.IsVip.value())
                _engine.routines().start(PopIE(Ref<GameObject>(Btn_VIP_Close->gameObject()), false)) |
                    addTo(_showRoutine);
        }) | addTo(_showRoutine);
        StartJudgeRewardAd();
    }

    co_await nextFrame();
    if (Target) _engine.tweens().start(scaleTo(Target->transform(), 1.0f, 0.3));
    if (first) _engine.tweens().start(scaleTo(first->transform(), 1.0f, 0.3).setEase(Ease::InOutElastic));
}

void UIStartPanel::StartJudgeRewardAd() {
    _adLoading.Start(Img_AdsLoading, _atlas);
    Event_SDK_JudgeRewardAdState judge;
    // The answer can come after the panel is destroyed, so `alive` is asked before `this` is
    // touched.
    judge.m_callback = [this, alive = _life.watch()] {
        if (alive()) _adLoading.ShowLoaded();
    };
    _engine.bus().publish(judge);
}

void UIStartPanel::StopJudgeRewardAd() {
    _adLoading.Stop();
    _engine.bus().publish(Event_SDK_StopJudgeRewardAdState{});
}

void UIStartPanel::OnStartClicked() {
    // One press starts one level, however fast the finger.
    if (Button* start = Btn_Start.get()) start->interactable = false;
    // The button is already off at this point, so a handler that reacts to the event at once
    // cannot be followed by a second start.
    _engine.bus().publish(Event_GameStateChange{GameStateChange::Start});
    PlayButtonSound();
    _engine.bus().publish(LevelMission("LevelStart", _levelFacade.Level()));
}

void UIStartPanel::OnVipStartClicked() {
    PlayButtonSound();
    // One ad at a time: the button takes presses again only if no ad could be shown.
    if (Button* vip = Btn_VIP_Start.get()) vip->interactable = false;
    Event_SDK_OpenRewardAd open;
    open.m_Name = RewardAdName::RewardAd_EnterVipLevel_;
    open.m_Info.m_Level = _levelFacade.Level();
    EventBus& bus = _engine.bus();
    Module_DataInGame& dataInGame = _dataInGame;
    Ref<Button> button = Btn_VIP_Start;
    // The callback can outlive the panel, so it carries its own bus, data and button references
    // and uses `this` only while `alive()` holds. The bus and the in-game data must therefore
    // outlive the ad request.
    open.m_Callback = [this, alive = _life.watch(), &bus, &dataInGame, button](AdState state) {
        const bool panelAlive = alive();
        switch (state) {
            case AdState::PlayComplete:
                bus.publish(Event_GameStateChange{GameStateChange::Start});
                break;
            case AdState::CloseEarly:
                // Closing the ad early gives up the VIP level. With the panel gone there are no
                // buttons to hide, but the flag and the event are still needed by the rest of the
                // game.
                if (panelAlive) {
                    LeaveVipLevel();
                } else {
                    dataInGame.IsVip = false;
                    bus.publish(Event_RemoveVip{});
                }
                break;
            case AdState::LoadFailed:
                if (Button* b = button.get()) b->interactable = true;
                break;
        }
    };
    _engine.bus().publish(open);
}

void UIStartPanel::OnVipCloseClicked() {
    PlayButtonSound();
    LeaveVipLevel();
}

// Shared by the skip button and by an ad closed early. _showRoutine goes first, or a skip button
// still waiting on its timer or its first frame could appear after the offer has ended.
void UIStartPanel::LeaveVipLevel() {
    _showRoutine.clear();
    _adLoading.Stop();
    // The flag is cleared before the event goes out, so that a subscriber reading IsVip already
    // sees a normal level.
    _dataInGame.IsVip = false;
    _engine.bus().publish(Event_RemoveVip{});
    if (Btn_VIP_Start) Btn_VIP_Start->gameObject().setActive(false);
    if (Btn_VIP_Close) {
        Btn_VIP_Close->gameObject().setActive(false);
        Btn_VIP_Close->transform().setLocalScale(Vector3(0.0f));
    }
    if (Target) Target->gameObject().setActive(false);
}

void UIStartPanel::PlayButtonSound() {
    (void)_engine.audio().play(kButtonSound);
}

}  // namespace atelier
