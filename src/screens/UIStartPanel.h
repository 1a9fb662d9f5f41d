#pragma once
#include <functional>
#include <memory>

#include "platform/core/disposable.h"
#include "platform/routine/routine.h"
#include "platform/scene/object_ref.h"
#include "platform/ui/panel.h"
#include "screens/AdLoadingSpinner.h"
#include "screens/IStartPanel.h"
#include "screens/ScreenLifetime.h"

namespace atelier {

class Button;
class Camera;
class CanvasGroup;
class Engine;
class GameObject;
class Image;
class LevelFacade;
class LevelShowIndex;
class Module_DataInGame;
class Module_DataSave;
class RectTransform;
class SpriteAtlas;
class Text;

// The screen before a level: the level strip (current and next big level, the small levels of this one
// ticked as they are passed), the level's target above the model, the start button or, for an offered VIP
// level, the VIP start button (through a reward ad) and its skip button, and the settings, store and
// furniture buttons. The buttons appear once the model has walked in (Event_ShowStartButton).
class UIStartPanel : public UIPanel, public IStartPanel {
  public:
    static constexpr const char* kName = "UIStartPanel";
    // Where the target picture hangs: above the model's head at the shop's idle height.
    static constexpr float kTargetWorldY = 101.8f;

    // `mainCamera` gives the stage's camera once the main scene has built it.
    UIStartPanel(Engine& engine, Module_DataSave& dataSave, LevelShowIndex& levelShowIndex,
                 LevelFacade& levelFacade, Module_DataInGame& dataInGame,
                 std::function<Camera*()> mainCamera);
    ~UIStartPanel() override;

    // Fades the level strip in.
    void ShowLevel() override;
    // Hides the whole panel and lets touches through (the furniture screen is over it), and back.
    void M_hidePanel() override;
    void M_hide2ShowPanel() override;

    // The view's layout, built into the panel's root when it is made.
    static void BuildView(GameObject& root, SpriteAtlas& atlas);

    float m_buttonMoveDistance = 300.0f;  // how far off their place the side buttons start
    float m_buttonPopTime = 0.3f;         // seconds of their slide

  protected:
    void OnInit() override;
    void OnOpen(PanelData* data) override;
    void OnClose() override;

  private:
    Routine BuildLevelStripIE();
    Routine ShowStartButtonIE();
    Routine PopIE(Ref<GameObject> object, bool elastic);
    void FadePanel(bool shown);
    void OnShowStartButton();
    void PlaceTarget();
    void StartJudgeRewardAd();
    void StopJudgeRewardAd();
    void OnStartClicked();
    void OnVipStartClicked();
    void OnVipCloseClicked();
    void LeaveVipLevel();
    void PlayButtonSound();

    Engine& _engine;
    Module_DataSave& _dataSave;
    LevelShowIndex& _levelShowIndex;
    LevelFacade& _levelFacade;
    Module_DataInGame& _dataInGame;
    std::function<Camera*()> _mainCamera;
    std::shared_ptr<SpriteAtlas> _atlas;
    // Asked by ad callbacks that may come after the panel is gone.
    ScreenLifetime _life;

    Ref<Button> Btn_Settings, Btn_Start, Btn_VIP_Start, Btn_VIP_Close, Btn_Furniture, Btn_Store;
    Ref<Image> Img_LevelBg, Img_AdsLoading;
    Ref<RectTransform> Group, Target;
    Ref<Text> Level_Now, Level_Next;
    Ref<CanvasGroup> _panelGroup, _stripGroup;
    float _storeX = 0.0f, _furnitureX = 0.0f;

    CompositeDisposable _openButtons;   // the start buttons' clicks, made again on every opening
    CompositeDisposable _stripRoutine;  // the level strip being built
    CompositeDisposable _showRoutine;   // the buttons popping in
    AdLoadingSpinner _adLoading;        // the VIP start button's sign while its ad is asked for
};

}  // namespace atelier
