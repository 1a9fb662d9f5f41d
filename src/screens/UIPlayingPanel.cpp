/*
 * Drives the screen shown during a level: order picture, title, progress, Next button, prompt and
 * the rows of choices. OnInit builds the view, notes the resting positions and subscribes; from
 * then on events and the in-game data call the On... handlers, which start tweens or routines.
 * OnOpen puts the moving parts back to their hidden places. Each kind of routine has its own
 * disposable, cleared before a new one starts, so a newer request replaces an older one. Routines
 * test their references again after waits, because objects may be gone by then.
 */
#include "screens/UIPlayingPanel.h"

#include <string>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "content/sprites/ui_sprites.h"
#include "level/LevelFacade.h"
#include "level/StepTable.h"
#include "platform/engine/engine.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layout.h"
#include "screens/ButtonSound.h"
#include "screens/ChoiceRow.h"
#include "screens/ChooseButtonClick.h"
#include "shared/Module_DataInGame.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/StepEvents.h"

namespace atelier {
namespace {

// Sprite names of the frame around the chosen button and around the others.
constexpr const char* kSelected = "选中框";
constexpr const char* kUnselected = "未选中框";

// Whether the title bar follows its text's size.
void SetTitleFitting(GameObject* bar, bool on) {
    if (!bar) return;
    if (auto* fitter = bar->getComponent<ContentSizeFitter>()) fitter->enabled = on;
    if (auto* layout = bar->getComponent<HorizontalLayoutGroup>()) layout->enabled = on;
}

// Replaces one coordinate and keeps the other two, so placing a part for its slide doesn't disturb
// the rest of its layout.
void SetLocalX(Transform& t, float x) {
    const Vector3 p = t.localPosition();
    t.setLocalPosition({x, p.y, p.z});
}

void SetLocalY(Transform& t, float y) {
    const Vector3 p = t.localPosition();
    t.setLocalPosition({p.x, y, p.z});
}

}  // namespace

UIPlayingPanel::UIPlayingPanel(Engine& engine, LevelFacade& levelFacade, Module_DataInGame& dataInGame,
                               Resources& resources, const IChoiceRowPresenters& choiceRows)
    : _engine(engine),
      _levelFacade(levelFacade),
      _dataInGame(dataInGame),
      _choiceRows(choiceRows),
      _loader(resources) {}

void UIPlayingPanel::OnInit() {
    _atlas = _engine.panels().atlases().load(content::kUiAtlasName);
    // The lookups below go by name, so the view has to be built before them.
    BuildView(*root(), *_atlas);
    TitleGroup = findObject("TitleGroup");
    Tex_Title = find<Text>("Tex_Title");
    Tex_Process = find<Text>("Tex_Process");
    Slider_Process = find<Slider>("Slider_Process");
    Img_Order = find<Image>("Img_Order");
    Img_Prompt = find<Image>("Img_Prompt");
    Btn_Next = find<Button>("Btn_Next");
    NotReadyNotice = findObject("NotReadyNotice");
    ChooseGroup = find<RectTransform>("ChooseGroup");
    ChooseNailPolish = find<RectTransform>("ChooseNailPolish");
    NailPolishGroup = find<RectTransform>("NailPolishGroup");

    _panelGroup = Ref<CanvasGroup>(root()->addComponent<CanvasGroup>());
    // Invisible until the delayed fade that OnOpen sets up.
    _panelGroup->alpha = 0.0f;
    if (ChooseGroup) {
        _chooseGroupFade = Ref<CanvasGroup>(ChooseGroup->gameObject().addComponent<CanvasGroup>());
        // The resting height is read before any slide has moved the row; the show and hide targets
        // are both worked out from it.
        startGroupChooseY = ChooseGroup->transform().localPosition().y;
        Transform& row = ChooseGroup->transform();
        if (row.childCount() > 0) {
            // A copy of the first button, taken before any presenter can reshape it. It sits under
            // the root and not in the row, so it doesn't count as a choice, and it stays inactive.
            GameObject& copy =
                _engine.scene().instantiate(row.child(0).gameObject(), &root()->transform(), false);
            copy.setName("ChooseButtonTemplate");
            copy.setActive(false);
            _chooseTemplate = Ref<GameObject>(copy);
        }
        BindChoiceClicks(row);
    }
    if (Btn_Next) startNextButtonX = Btn_Next->transform().localPosition().x;
    if (ChooseNailPolish) _nailPolishY = ChooseNailPolish->transform().localPosition().y;
    if (NailPolishGroup) BindChoiceClicks(NailPolishGroup->transform());
    // The order picture's parent is what moves in OrderEntranceIE; its laid-out pose is kept here
    // as the place to return to.
    if (Transform* frame = Img_Order ? Img_Order->transform().parent() : nullptr) {
        _orderPosition = frame->localPosition();
        _orderRotation = frame->localRotation();
        _orderScale = frame->localScale();
    }

    EventBus& bus = _engine.bus();
    CompositeDisposable& life = subscriptions();
    bus.subscribe<Event_ChooseButtonClick>([this](const Event_ChooseButtonClick& m) {
        OnChooseButtonClick(m._index);
    }) | addTo(life);
    _dataInGame.StepComplete.subscribe([this](bool complete) { OnStepComplete(complete); }) | addTo(life);
    bus.subscribe<Event_ChooseGroupState>([this](const Event_ChooseGroupState& m) {
        OnChooseGroupState(m._showGroup);
    }) | addTo(life);
    bus.subscribe<Event_ChooseGroupClickState>([this](const Event_ChooseGroupClickState& m) {
        // This event fades the row where it stands, while Event_ChooseGroupState slides it. An
        // earlier fade is dropped first so that quick changes end in the last state asked for.
        _engine.tweens().killTarget(_chooseGroupFade.get());
        _engine.tweens().start(canvasGroupAlpha(_chooseGroupFade, m._showGroup ? 1.0f : 0.0f, 0.2));
        // A faded row must not take taps it does not show.
        if (CanvasGroup* group = _chooseGroupFade.get()) group->interactable = m._showGroup;
    }) | addTo(life);
    bus.subscribe<Event_PromptState>([this](const Event_PromptState& m) { OnPromptState(m._show); }) |
        addTo(life);
    if (Button* next = Btn_Next.get())
        next->onClick().subscribe([this](UIClick) { OnNextClicked(); }) | addTo(life);
    bus.subscribe<Event_ChangeTitle>([this](const Event_ChangeTitle& m) { OnChangeTitle(m.Title); }) |
        addTo(life);
    bus.subscribe<Event_StepNotReady>([this](const Event_StepNotReady&) { OnStepNotReady(); }) | addTo(life);
    // OnProcess writes the flag and the slider's visibility follows from here.
    _setProcessActive.subscribe([this](bool active) {
        if (Slider* slider = Slider_Process.get()) slider->gameObject().setActive(active);
    }) | addTo(life);
    _dataInGame.Process.subscribe([this](int process) { OnProcess(process); }) | addTo(life);
    bus.subscribe<Event_SetChooseNailPolish>([this](const Event_SetChooseNailPolish& m) {
        OnSetChooseNailPolish(m.m_Active);
    }) | addTo(life);

    if (Image* prompt = Img_Prompt.get()) prompt->gameObject().setActive(false);
    if (Text* title = Tex_Title.get())
        if (Transform* bar = title->transform().parent()) bar->gameObject().setActive(!title->text.empty());
    // A starting picture, such as "Order_3" for level 3; OnShow replaces it with the level's
    // target.
    if (Image* order = Img_Order.get())
        order->sprite = _atlas->GetSprite(fmt::format("Order_{}", _levelFacade.LevelReal()));
}

// Puts a panel that may have been open before back to its starting state. Running tweens are
// killed before a position is set, as they would go on writing over it.
void UIPlayingPanel::OnOpen(PanelData*) {
    if (GameObject* notice = NotReadyNotice.get()) notice->setActive(false);
    if (Button* next = Btn_Next.get()) {
        _engine.tweens().killTarget(&next->transform());
        // Parked kNextButtonHide to the side of its resting place; ShowNextButton slides it
        // between the two.
        SetLocalX(next->transform(), startNextButtonX + kNextButtonHide);
    }
    if (RectTransform* row = ChooseGroup.get()) {
        _engine.tweens().killTarget(&row->transform());
        // Parked below its resting height until ShowChooseGroupIE raises it.
        SetLocalY(row->transform(), startGroupChooseY - kChooseGroupHide);
    }
    _engine.tweens().killTarget(_panelGroup.get());
    if (CanvasGroup* group = _panelGroup.get()) group->alpha = 0.0f;
    if (GameObject* icons = TitleGroup.get()) icons->setActive(false);

    // Drops the timer and entrance of an earlier opening, which could otherwise fire into this
    // one.
    _openRoutines.clear();
    // The panel starts to appear after 1 s and is fully visible at 1.5 s, while the order picture
    // is being held up large.
    _engine.timers().after(1.0, [this] {
        _engine.tweens().start(canvasGroupAlpha(_panelGroup, 1.0f, 0.5));
    }) | addTo(_openRoutines);
    _engine.routines().start(OrderEntranceIE()) | addTo(_openRoutines);
}

void UIPlayingPanel::OnShow() {
    if (Image* order = Img_Order.get()) {
        // VIP levels count separately: VIP level 2 asks for "VipLevelTarget_2", ordinary level 2
        // for "LevelTarget_2".
        const std::string name = _levelFacade.m_IsVipLevel()
                                     ? fmt::format("VipLevelTarget_{}", _levelFacade.VipLevel())
                                     : fmt::format("LevelTarget_{}", _levelFacade.LevelReal());
        order->sprite = _atlas->GetSprite(name);
    }
}

// Ends the routines still waiting. Tweens already started are not held in these disposables, which
// is why OnOpen kills those it would collide with.
void UIPlayingPanel::OnClose() {
    _openClosePromptDisposable.clear();
    _promptLoopDisposable.clear();
    _openRoutines.clear();
    _titleRoutine.clear();
    _chooseBuildRoutine.clear();
    _chooseShowRoutine.clear();
    _nailRoutines.clear();
}

Routine UIPlayingPanel::OrderEntranceIE() {
    if (!Img_Order || !Img_Order->transform().parent()) co_return;
    Ref<Transform> frame(*Img_Order->transform().parent());
    // Every entrance ends where the layout put the frame, even one that starts during another.
    frame->setLocalPosition(_orderPosition);
    frame->setLocalRotation(_orderRotation);
    frame->setLocalScale(_orderScale);
    co_await seconds(0.1);
    if (!frame) co_return;
    // At 0.1 s the frame jumps to its parent's origin, tilted and twice its size. It is held there
    // for 2 s, then glides back, arriving at about 2.6 s.
    frame->setLocalPosition(Vector3(0.0f));
    frame->setLocalEulerAngles({0.0f, 0.0f, 15.0f});
    frame->setLocalScale(Vector3(2.0f));
    co_await seconds(2.0);
    if (!frame) co_return;
    _engine.tweens().start(moveLocal(*frame, _orderPosition, 0.5));
    _engine.tweens().start(rotateLocal(*frame, _orderRotation, 0.5));
    _engine.tweens().start(scaleTo(*frame, _orderScale, 0.5));
}

void UIPlayingPanel::OnChangeTitle(const std::string& title) {
    if (Text* text = Tex_Title.get()) {
        text->text = title;
        // No empty bar before the first step names itself.
        if (Transform* bar = text->transform().parent()) bar->gameObject().setActive(!title.empty());
    }
    // With titles in quick succession, the fit of the earlier one is dropped and the latest is
    // measured.
    _titleRoutine.clear();
    _engine.routines().start(TitleFitIE()) | addTo(_titleRoutine);
}

Routine UIPlayingPanel::TitleFitIE() {
    Transform* parent = Tex_Title ? Tex_Title->transform().parent() : nullptr;
    if (!parent) co_return;
    Ref<GameObject> bar(parent->gameObject());
    // Sized once to the new text by this frame's layout, then left alone.
    SetTitleFitting(bar.get(), true);
    // By the end of the frame the layout has run with the new text, so the fitting can be switched
    // off and the size stays.
    co_await endOfFrame();
    SetTitleFitting(bar.get(), false);
}

void UIPlayingPanel::OnProcess(int process) {
    // -1 is the signal to hide the progress bar. Other negative values are ignored, and 0 or more
    // shows it: 45 sets the slider to 45 and the text to "45%".
    if (process == -1) {
        _setProcessActive = false;
        return;
    }
    if (process < 0) return;
    _setProcessActive = true;
    if (Slider* slider = Slider_Process.get()) slider->setValue(static_cast<float>(process));
    if (Text* text = Tex_Process.get()) text->text = fmt::format("{}%", process);
}

void UIPlayingPanel::ShowNextButton(bool show) {
    Button* next = Btn_Next.get();
    if (!next) return;
    _engine.tweens().killTarget(&next->transform());
    // Takes effect at once, ahead of the 0.2 s slide, so a button on its way out accepts no
    // further tap.
    next->interactable = show;
    _engine.tweens().start(
        moveLocalX(next->transform(), startNextButtonX + (show ? 0.0f : kNextButtonHide), 0.2));
}

void UIPlayingPanel::OnStepComplete(bool complete) {
    // Three cases: an unfinished step hides Next, a finished step that offers Next shows it, and a
    // finished step that doesn't offer it falls through and moves on by itself.
    if (!complete || StepTable::Of(_levelFacade.NowPlayProcessState).offersNext) {
        ShowNextButton(complete);
        return;
    }
    _engine.bus().publish(Event_GameProcessNext{});
    _dataInGame.StepComplete = false;
}

void UIPlayingPanel::OnStepNotReady() {
    if (GameObject* notice = NotReadyNotice.get()) notice->setActive(true);
    // Lets the player skip a step that can't be played; OnNextClicked recognises this case by the
    // notice being active.
    ShowNextButton(true);
}

void UIPlayingPanel::OnNextClicked() {
    if (GameObject* notice = NotReadyNotice.get(); notice && notice->activeSelf()) {
        // The skipped step had no goal to meet: the button goes as it came, and one tap skips one step.
        notice->setActive(false);
        ShowNextButton(false);
    }
    _engine.bus().publish(Event_GameProcessNext{});
    // For a step that was completed, lowering the flag is what sends the button away, through
    // OnStepComplete(false).
    _dataInGame.StepComplete = false;
    (void)_engine.audio().play(kButtonSound);
}

void UIPlayingPanel::SetChooseButtonsInteractable(bool interactable) {
    // Remembered as well as applied, because BuildChooseGroupIE may create buttons after this call
    // and gives them the same state.
    _chooseInteractable = interactable;
    if (RectTransform* row = ChooseGroup.get())
        for (Button* button : row->gameObject().getComponentsInChildren<Button>(true))
            button->interactable = interactable;
}

// Connects the buttons of a row to the event bus and the audio. It runs again after each refill so
// that newly made buttons are covered; children without the click component are passed over.
void UIPlayingPanel::BindChoiceClicks(Transform& row) {
    for (std::size_t i = 0; i < row.childCount(); ++i)
        if (auto* click = row.child(i).gameObject().getComponent<ChooseButtonClick>())
            click->Bind(_engine.bus(), _engine.audio());
}

void UIPlayingPanel::OnChooseGroupState(bool show) {
    RectTransform* row = ChooseGroup.get();
    if (!row) return;
    // A show still in its wait has to be dropped, or a hide that follows within 0.21 s would be
    // undone when the row rises.
    _chooseShowRoutine.clear();
    if (show) {
        // A new show restarts the build, since the step's choices may have changed. A hide lets a
        // running build finish on the row as it leaves.
        _chooseBuildRoutine.clear();
        _engine.routines().start(BuildChooseGroupIE()) | addTo(_chooseBuildRoutine);
        _engine.routines().start(ShowChooseGroupIE()) | addTo(_chooseShowRoutine);
        return;
    }
    _engine.tweens().killTarget(&row->transform());
    _engine.tweens().start(moveLocalY(row->transform(), startGroupChooseY - kChooseGroupHide, 0.2));
    SetChooseButtonsInteractable(false);
}

Routine UIPlayingPanel::ShowChooseGroupIE() {
    // Slightly longer than the 0.2 s hide, so a row on its way out is down before it rises. With
    // the 0.7 s rise it is back in place about 0.9 s after the event.
    co_await seconds(0.21);
    RectTransform* row = ChooseGroup.get();
    if (!row) co_return;
    _engine.tweens().killTarget(&row->transform());
    _engine.tweens().start(moveLocalY(row->transform(), startGroupChooseY, 0.7));
    SetChooseButtonsInteractable(true);
}

void UIPlayingPanel::OnChooseButtonClick(int index) {
    // Some rows show their own frames.
    const IChoiceRowPresenter* presenter = _choiceRows.ChoiceRowOf(_levelFacade.NowPlayProcessState);
    if (presenter && presenter->DrawsOwnFrames()) return;
    RectTransform* row = ChooseGroup.get();
    if (!row) return;
    Transform& t = row->transform();
    // The index is the button's place in the row. The match gets the selected frame, the others
    // the plain one, and an index outside the row leaves none selected.
    for (std::size_t i = 0; i < t.childCount(); ++i)
        if (Image* frame = ChoiceFrameOf(t.child(i)))
            frame->sprite = _atlas->GetSprite(static_cast<int>(i) == index ? kSelected : kUnselected);
}

// Rebuilds the row for the current step: trim it, replace a reshaped button, fill it to the number
// of choices, let the step's presenter dress it, then settle the layout. It can be cancelled at
// any wait, so what the next build needs to know is kept in members.
Routine UIPlayingPanel::BuildChooseGroupIE() {
    Ref<RectTransform> rowRef = ChooseGroup;
    if (!rowRef) co_return;
    auto* layout = rowRef->gameObject().getComponent<HorizontalLayoutGroup>();
    // Switched on to arrange the new buttons and off again at the end.
    if (layout) layout->enabled = true;
    Transform& row = rowRef->transform();
    Scene& scene = _engine.scene();

    co_await TrimChoiceRow(scene, rowRef);
    if (!rowRef) co_return;
    // A row that reshaped its buttons (a makeup row turns the picture into a sticker with its frame behind
    // it) starts afresh from the clean template.
    if (_chooseRowReshaped && _chooseTemplate && row.childCount() == 1) {
        scene.destroy(row.child(0).gameObject());
        // Gives the destroyed button a frame to leave the row, so the fresh one becomes child 0
        // and isn't counted beside it.
        co_await nextFrame();
        if (!rowRef || !_chooseTemplate) co_return;
        GameObject& fresh = scene.instantiate(*_chooseTemplate, &row, false);
        fresh.setName("ChooseButton");
        // The template is kept inactive and its copy starts that way too.
        fresh.setActive(true);
        _chooseRowReshaped = false;
    }
    // The first button is the pattern the row is filled from; without one there is nothing to
    // build.
    if (row.childCount() == 0) co_return;

    const std::vector<int> needs = _levelFacade.NeedIndexes();
    const int n = static_cast<int>(needs.size());
    FillChoiceRow(scene, row, n);
    // The first choice starts out marked, before any tap.
    if (Image* frame = ChoiceFrameOf(row.child(0))) frame->sprite = _atlas->GetSprite(kSelected);
    BindChoiceClicks(row);
    // Build and show run side by side, so the new buttons take whichever state was set last.
    for (Button* button : rowRef->gameObject().getComponentsInChildren<Button>(true))
        button->interactable = _chooseInteractable;

    const IChoiceRowPresenter* presenter = _choiceRows.ChoiceRowOf(_levelFacade.NowPlayProcessState);
    if (n > 0 && presenter) {
        // Noted before the presenter runs: if the build is cancelled halfway through the dressing,
        // the next one still knows to start from the template.
        if (presenter->ReshapesButtons()) _chooseRowReshaped = true;
        // Kept in this frame while the row is dressed: the presenter reads it by reference.
        const ChoiceRowContext context{rowRef,  needs,   scene,        _engine.bus(), _engine.random(),
                                       *_atlas, _loader, _levelFacade, kName};
        co_await presenter->Present(context);
        if (!rowRef) co_return;
    }
    co_await nextFrame();
    if (!rowRef) co_return;
    // The row is arranged before its layout stops, whichever phase of the frame this is.
    layoutUiTree(rowRef->gameObject());
    // From here on the buttons keep their places, and the layout no longer overrides anything that
    // moves them.
    if (layout) layout->enabled = false;
}

void UIPlayingPanel::OnSetChooseNailPolish(bool active) {
    // Stops a build or entrance still under way, so a chooser hidden right after being shown isn't
    // activated again by the waiting build.
    _nailRoutines.clear();
    if (!active) {
        if (RectTransform* chooser = ChooseNailPolish.get()) chooser->gameObject().setActive(false);
        return;
    }
    // The two routines run in parallel: one fills the row, the other slides the whole chooser in.
    _engine.routines().start(BuildNailPolishIE()) | addTo(_nailRoutines);
    _engine.routines().start(NailPolishEntranceIE()) | addTo(_nailRoutines);
}

Routine UIPlayingPanel::BuildNailPolishIE() {
    co_await nextFrame();
    Ref<RectTransform> rowRef = NailPolishGroup;
    if (!rowRef || !ChooseNailPolish) co_return;
    // Activated after a frame's wait, by which time the entrance routine has placed the chooser
    // 500 below its resting height, so it doesn't flash up in its final place.
    ChooseNailPolish->gameObject().setActive(true);
    auto* layout = rowRef->gameObject().getComponent<HorizontalLayoutGroup>();
    if (layout) layout->enabled = true;
    Transform& row = rowRef->transform();
    co_await TrimChoiceRow(_engine.scene(), rowRef);
    if (!rowRef) co_return;
    if (row.childCount() == 0) co_return;
    const std::vector<int> needs = _levelFacade.NeedIndexes();
    const int n = static_cast<int>(needs.size());
    FillChoiceRow(_engine.scene(), row, n);
    for (int i = 0; i < n; ++i) {
        Transform& button = row.child(static_cast<std::size_t>(i));
        // The polish picture is the button's second child, so buttons with fewer are left alone.
        // An index of 4 asks for "NailPolish_4".
        if (button.childCount() > 1)
            if (Image* polish = button.child(1).gameObject().getComponent<Image>())
                polish->sprite =
                    _atlas->GetSprite(fmt::format("NailPolish_{}", needs[static_cast<std::size_t>(i)]));
    }
    BindChoiceClicks(row);
    co_await nextFrame();
    if (!rowRef) co_return;
    layoutUiTree(rowRef->gameObject());
    if (layout) layout->enabled = false;
}

Routine UIPlayingPanel::NailPolishEntranceIE() {
    Ref<RectTransform> chooser = ChooseNailPolish;
    if (!chooser) co_return;
    _engine.tweens().killTarget(&chooser->transform());
    // Start of the slide: 500 below the height noted in OnInit, covered in 0.5 s once a frame has
    // passed.
    SetLocalY(chooser->transform(), _nailPolishY - 500.0f);
    co_await nextFrame();
    if (!chooser) co_return;
    _engine.tweens().start(moveLocalY(chooser->transform(), _nailPolishY, 0.5));
}

void UIPlayingPanel::OnPromptState(bool show) {
    // The latest request wins: a show cancels a hide still waiting to deactivate the picture, and
    // the other way round.
    _openClosePromptDisposable.clear();
    _engine.routines().start(show ? PromptShowIE() : PromptHideIE()) | addTo(_openClosePromptDisposable);
}

Routine UIPlayingPanel::PromptShowIE() {
    Ref<Image> prompt = Img_Prompt;
    if (!prompt) co_return;
    // Made clear before it is activated, so it doesn't appear at full strength for a frame ahead
    // of the fade.
    prompt->color.a = 0.0f;
    co_await nextFrame();
    if (!prompt) co_return;
    prompt->gameObject().setActive(true);
    co_await nextFrame();
    if (!prompt) co_return;
    // Clearing the routine doesn't stop a tween it started, so the fade is tracked by its own
    // handle and killed here.
    _engine.tweens().kill(_promptFadeTween);
    _promptFadeTween = _engine.tweens().start(imageAlpha(prompt, 1.0f, 0.25));
    StartBreathing();
}

Routine UIPlayingPanel::PromptHideIE() {
    Ref<Image> prompt = Img_Prompt;
    if (!prompt) co_return;
    _engine.tweens().kill(_promptFadeTween);
    _promptFadeTween = _engine.tweens().start(imageAlpha(prompt, 0.0f, 0.25));
    // Matches the fade, so the object is switched off once it is clear. If a show cancels this
    // wait, the object stays active and StartBreathing renews the pulse.
    co_await seconds(0.25);
    if (!prompt) co_return;
    prompt->gameObject().setActive(false);
    _engine.tweens().kill(_promptBreathTween);
}

void UIPlayingPanel::StartBreathing() {
    _promptLoopDisposable.clear();
    _engine.routines().start(BreathingIE()) | addTo(_promptLoopDisposable);
}

Routine UIPlayingPanel::BreathingIE() {
    Ref<Image> prompt = Img_Prompt;
    // The old pulse loops without end, so it has to be killed before another starts on the same
    // transform.
    _engine.tweens().kill(_promptBreathTween);
    co_await nextFrame();
    if (!prompt) co_return;
    // A killed pulse leaves the scale where it was. Starting from 1.15, say, the new one would
    // swing between 1.15 and 1.2 and hardly be seen.
    prompt->transform().setLocalScale(Vector3(1.0f));
    co_await nextFrame();
    if (!prompt) co_return;
    // One second up to 1.2 and one second back, so a full breath takes 2 s. The handle is kept so
    // that PromptHideIE can end it.
    _promptBreathTween = _engine.tweens().start(
        scaleTo(prompt->transform(), 1.2f, 1.0).setLoops(kEndlessLoops, LoopType::Yoyo));
}

}  // namespace atelier
