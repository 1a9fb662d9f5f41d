#pragma once
#include <memory>

#include "platform/core/disposable.h"
#include "platform/core/reactive_property.h"
#include "platform/math/vector_math.h"
#include "platform/resources/resource_loader.h"
#include "platform/routine/routine.h"
#include "platform/scene/object_ref.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/panel.h"

namespace atelier {

class Button;
class CanvasGroup;
class Engine;
class GameObject;
class IChoiceRowPresenters;
class Image;
class LevelFacade;
class Module_DataInGame;
class RectTransform;
class Resources;
class Slider;
class SpriteAtlas;
class Text;

// The screen over the play scene while a level's steps run: the step's title, the progress bar, the
// level's target in its corner, the row of choices (each step kind dresses its own), the row of nail
// polishes, the pulsing prompt and the next button of the steps the player ends at will. It listens to the
// run-wide values and to the steps' messages, and publishes Event_GameProcessNext to move the level on.
class UIPlayingPanel : public UIPanel {
  public:
    static constexpr const char* kName = "UIPlayingPanel";
    static constexpr float kNextButtonHide = 150.0f;   // the next button's slide out of sight
    static constexpr float kChooseGroupHide = 360.0f;  // the choice row's drop out of sight
    // The line over a step this build cannot make yet, whose next button skips it.
    static constexpr const char* kNotReadyNotice = "这一步还在制作中，点“下一步”跳过";

    // `choiceRows`: how each step kind's row of choices looks.
    UIPlayingPanel(Engine& engine, LevelFacade& levelFacade, Module_DataInGame& dataInGame,
                   Resources& resources, const IChoiceRowPresenters& choiceRows);

    // The view's layout, built into the panel's root when it is made.
    static void BuildView(GameObject& root, SpriteAtlas& atlas);

    // Whether the progress bar shows.
    ReactiveProperty<bool> _setProcessActive{false};

  protected:
    void OnInit() override;
    void OnOpen(PanelData* data) override;
    void OnShow() override;
    void OnClose() override;

  private:
    void OnStepComplete(bool complete);
    void OnProcess(int process);
    void OnChangeTitle(const std::string& title);
    void OnChooseGroupState(bool show);
    void OnChooseButtonClick(int index);
    void OnPromptState(bool show);
    void OnSetChooseNailPolish(bool active);
    void OnNextClicked();
    // A step this build cannot make yet: the notice shows and the next button slides in to skip it.
    void OnStepNotReady();
    void ShowNextButton(bool show);
    void SetChooseButtonsInteractable(bool interactable);
    void BindChoiceClicks(Transform& row);
    void StartBreathing();

    Routine TitleFitIE();
    Routine OrderEntranceIE();
    Routine BuildChooseGroupIE();
    Routine ShowChooseGroupIE();
    Routine BuildNailPolishIE();
    Routine NailPolishEntranceIE();
    Routine PromptShowIE();
    Routine PromptHideIE();
    Routine BreathingIE();

    Engine& _engine;
    LevelFacade& _levelFacade;
    Module_DataInGame& _dataInGame;
    const IChoiceRowPresenters& _choiceRows;
    ResourceLoader _loader;
    std::shared_ptr<SpriteAtlas> _atlas;

    Ref<GameObject> TitleGroup;
    Ref<Text> Tex_Title, Tex_Process;
    Ref<Slider> Slider_Process;
    Ref<Image> Img_Order, Img_Prompt;
    Ref<Button> Btn_Next;
    Ref<GameObject> NotReadyNotice;
    Ref<RectTransform> ChooseGroup, ChooseNailPolish, NailPolishGroup;
    Ref<CanvasGroup> _panelGroup, _chooseGroupFade;
    // A clean copy of the choice template, kept out of sight: a makeup row reshapes its buttons, and a later
    // colour or pattern row starts again from this one.
    Ref<GameObject> _chooseTemplate;
    bool _chooseRowReshaped = false;
    float _nailPolishY = 0.0f;  // the polish chooser's laid-out height, which its entrance rises to

    float startNextButtonX = 0.0f;
    float startGroupChooseY = 0.0f;
    // The order frame's laid-out place, which every entrance returns to.
    Vector3 _orderPosition{0.0f};
    Quaternion _orderRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _orderScale{1.0f};

    CompositeDisposable _openClosePromptDisposable;
    CompositeDisposable _promptLoopDisposable;
    TweenId _promptFadeTween = 0;
    TweenId _promptBreathTween = 0;
    CompositeDisposable _openRoutines;        // the panel's fade-in and the target's entrance
    CompositeDisposable _titleRoutine;        // the title bar's one-frame fitting
    CompositeDisposable _chooseBuildRoutine;  // the choice row being built
    CompositeDisposable _chooseShowRoutine;   // the choice row rising into view
    bool _chooseInteractable = false;         // what the row's buttons take while it shows or hides
    CompositeDisposable _nailRoutines;        // the polish row being built and sliding in
};

}  // namespace atelier
