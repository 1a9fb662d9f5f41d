#pragma once
#include <memory>

#include "platform/core/disposable.h"
#include "platform/routine/routine.h"
#include "platform/scene/object_ref.h"
#include "platform/tween/animation_curve.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "screens/AdLoadingSpinner.h"
#include "screens/ScreenLifetime.h"
#include "shared/records/AdsTypes.h"

namespace atelier {

class Button;
class CanvasGroup;
class Engine;
class GameObject;
class Image;
class LevelFacade;
class LevelShowIndex;
class Module_SpecialEvent;
class RectTransform;
class Resources;
class SpriteAtlas;
class UnlockObjFacade;

// The object the progress bar has just completed: a tool as its turning 3D model, anything else as its
// picture, each with its name plate, under turning light rays. Get watches a reward ad and, once it is watched to the
// end, flies the object into the store; Lose (offered only 2.7 s after the screen shows) declines it. Either
// way the screen hands on to the big-level reward, the one-of-three lottery or the next level, and the
// outcome is saved when the screen closes: earned only once the store has shown it.
class UIUnlockPanel : public UIPanel {
  public:
    static constexpr const char* kName = "UIUnlockPanel";
    static constexpr const char* kOpenSound = "物品解锁界面弹出_AudNor";
    static constexpr const char* kAdReadySprite = "AdLoaded_3";
    static constexpr const char* kToolCategory = "4";
    static constexpr float kLightDegreesPerFrame = 1.0f;
    static constexpr float kModelDegreesPerFrame = 1.0f;
    // When Lose appears, after the screen is shown.
    static constexpr double kLoseAfter = 2.7;

    UIUnlockPanel(Engine& engine, Resources& resources, LevelShowIndex& levelShowIndex,
                  LevelFacade& levelFacade, UnlockObjFacade& unlockObjFacade,
                  Module_SpecialEvent& specialEvent);
    ~UIUnlockPanel() override;

    static void BuildView(GameObject& root, const std::shared_ptr<SpriteAtlas>& atlas);

    // Whether the object shows as its 3D model (a tool whose model could be made).
    bool ShowsModel() const { return _modelShown; }

  protected:
    void OnInit() override;
    void OnOpen(PanelData* data) override;
    void OnShow() override;
    void OnClose() override;

  private:
    void M_setObject(const SpritePtr& sprite);
    bool M_create3dObject();
    void M_judgeRewardAd();
    void OnGetClick();
    void OnLoseClick();
    void OnRewardAd(AdState state);
    void OnStorePanelClose();
    void OpenNextPanel();
    Routine ShowIE();

    Engine& _engine;
    Resources& _resources;
    LevelShowIndex& _levelShowIndex;
    LevelFacade& _levelFacade;
    UnlockObjFacade& _unlockObjFacade;
    Module_SpecialEvent& _specialEvent;
    ScreenLifetime _life;

    Ref<Image> Title, Img_Name, Img_Light, Img_NewObj, Img_AdsLoading;
    Ref<RectTransform> Point_3dNewObj, Turntable;
    Ref<Button> Btn_Get, Btn_Lose;
    AnimationCurve n_3dObjCurve;

    Ref<CanvasGroup> m_mainCanvasGroup;
    CompositeDisposable m_mainDisposale;
    AdLoadingSpinner _adLoading;
    std::shared_ptr<SpriteAtlas> m_spriteAtlas;
    std::string _id;
    bool _set = false;
    bool m_unlockSuccess = false;
    bool m_couldActiveName = false;
    bool _modelShown = false;
    // Once the player has chosen (or the ad was watched), the buttons do nothing more.
    bool _decided = false;
    bool _adPending = false;
};

}  // namespace atelier
