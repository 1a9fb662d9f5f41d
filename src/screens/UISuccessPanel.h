#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "meta/UnlockInfo.h"
#include "platform/core/disposable.h"
#include "platform/core/reactive_property.h"
#include "platform/routine/routine.h"
#include "platform/scene/object_ref.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/panel.h"
#include "screens/AdLoadingSpinner.h"
#include "screens/ISuccessCoinCounter.h"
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
class IOutfitPhoto;
class Module_SpecialEvent;
class RawImage;
class RectTransform;
class SpriteAtlas;
class Text;
class UnlockObjFacade;

// The screen that closes every level: the photo of the finished outfit on a card, the coins the level pays
// and, after a regular level, the picture of the object being earned filling from its old to its new
// percentage. Claim pays the coins; two seconds later the screen hands on to the unlock screen, the
// big-level reward, the one-of-three choice or straight to the next level, and closes itself.
class UISuccessPanel : public UIPanel, public ISuccessCoinCounter {
  public:
    static constexpr const char* kName = "UISuccessPanel";
    static constexpr const char* kShutterSound = "照相_咔嚓_AudNor";
    static constexpr const char* kProgressSound = "结算物品进度增长时_AudNor";
    // The photo's render target and the part of it read back.
    static constexpr int kPhotoWidth = 425;
    static constexpr int kPhotoHeight = 573;
    // Where the coin group sits when only Claim is offered.
    static constexpr float kClaimRewardX = 31.0f;

    // The photo service and its camera live in the play scene: they are asked for when the photo is taken
    // and may be missing before that scene is up (then the card stays empty).
    UISuccessPanel(Engine& engine, Module_DataInGame& dataInGame, LevelFacade& levelFacade,
                   LevelShowIndex& levelShowIndex, UnlockObjFacade& unlockObjFacade,
                   Module_SpecialEvent& specialEvent, std::function<IOutfitPhoto*()> screenshot,
                   std::function<Camera*()> camera);
    ~UISuccessPanel() override;

    // Where the coins of the reward start flying from: the world position of Text_Coin.
    Vector3 CoinTextWorldPosition() const override;

    // The view's layout, built into the panel's root when it is made.
    static void BuildView(GameObject& root, SpriteAtlas& atlas);

  protected:
    void OnInit() override;
    void OnOpen(PanelData* data) override;
    void OnShow() override;
    void OnClose() override;

  private:
    void M_setClaimButton();
    void M_judgeRewardAd();
    void M_initVip();
    void M_setCoinMultiply();
    void M_setCoinCount();
    void M_initUIStartState();
    void M_showDoubleCoinButton();
    void ShowUnlockProcess();
    void SetUnlockImage(const UnlockPercentInfo& info);
    void SetUnlockProcessNum(const UnlockPercentInfo& info);
    void NextLevelButton();
    void M_shieldAllButton();
    void M_openNext();
    void PublishLevelEnd();
    bool LoadAtlas();

    Routine OpenEffectIE();
    Routine M_showAllPanelEffectIE();
    Routine M_setProcessEffectIE();
    Routine VibrationIE();

    Engine& _engine;
    Module_DataInGame& _dataInGame;
    LevelFacade& _levelFacade;
    LevelShowIndex& _levelShowIndex;
    UnlockObjFacade& _unlockObjFacade;
    Module_SpecialEvent& _specialEvent;
    std::function<IOutfitPhoto*()> _screenshot;
    std::function<Camera*()> _camera;
    // Asked by the ad callback and the percentage's tween, which may come after the panel is gone.
    ScreenLifetime _life;

    Ref<RectTransform> Message, Reward, Unlock;
    Ref<RawImage> Picture;
    Ref<Button> Btn_Claim, Btn_Close;
    Ref<Text> Text_Coin, Tex_UnlockProcess;
    Ref<Image> Img_AdsLoading, Img_Multiple, Img_Unlock, Img_UnlockSlider;
    Ref<CanvasGroup> _mainCanvasGroup;

    float m_coinMultiply = 1.0f;
    ReactiveProperty<int> m_unlockProcess{0};
    bool m_isVipLevel = false;
    bool _claimed = false;
    std::shared_ptr<SpriteAtlas> m_spriteAtlas;
    // The ad sign on Claim; hidden while Claim is offered alone, it turns out of sight.
    AdLoadingSpinner _adLoading;
    // What each showing starts; a second showing replaces it rather than adding to it.
    CompositeDisposable _showing;
    TweenId _pulse = 0;
};

}  // namespace atelier
