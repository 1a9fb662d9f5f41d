#pragma once
#include <memory>

#include "platform/core/disposable.h"
#include "platform/resources/resource_loader.h"
#include "platform/routine/routine.h"
#include "platform/scene/object_ref.h"
#include "platform/ui/panel.h"
#include "screens/AdLoadingSpinner.h"
#include "screens/ScreenLifetime.h"

namespace atelier {

class Button;
class CanvasGroup;
class Engine;
class Image;
class LevelFacade;
class Module_SpecialEvent;
class RectTransform;
class SpriteAtlas;
class Text;

// The big-level reward ("第 N 天"): a spinning coin jar under turning rays, and a coin bonus paid only for a
// watched reward ad. Continue, offered 2.7 s after the screen shows, goes on without it. Either way the
// screen hands on to the one-of-three lottery when it is due, else to the next level, and closes itself.
class UIDayRewardPanel : public UIPanel {
  public:
    static constexpr const char* kName = "UIDayRewardPanel";
    static constexpr const char* kOpenSound = "存钱罐界面弹出_AudNor";
    static constexpr const char* kCoinJarTemplate = "CoinJar";
    static constexpr const char* kCoinEffectTemplate = "Effect_CoinEffect";
    static constexpr const char* kAdReadySprite = "AdLoaded_2";
    static constexpr const char* kLotteryScreen = "UILotteryPanel";

    UIDayRewardPanel(Engine& engine, LevelFacade& levelFacade, Module_SpecialEvent& specialEvent,
                     Resources& resources);
    ~UIDayRewardPanel() override;

    // The bonus of big level `day`: 30 coins a day on top of 360.
    static int M_getCoinCount(int day);
    int Day() const { return m_Day; }

    // The view's layout, built into the panel's root when it is made.
    static void BuildView(GameObject& root, SpriteAtlas& atlas);

  protected:
    void OnInit() override;
    void OnOpen(PanelData* data) override;
    void OnShow() override;
    void OnClose() override;

  private:
    void M_createCoinEffect();
    void M_createCoinJar();
    void M_judgeRewardAd();
    void M_onGet();
    void M_onContinue();
    void M_openNextPanel();
    Routine M_showEffectIE();

    Engine& _engine;
    LevelFacade& _levelFacade;
    Module_SpecialEvent& _specialEvent;
    ResourceLoader _resourceLoader;
    ScreenLifetime _life;
    std::shared_ptr<SpriteAtlas> _atlas;

    int m_Day = 0;
    bool _goneOn = false;
    Ref<Text> Tex_Day, Tex_Coin;
    Ref<Image> Img_Complete, Img_Light, Img_CoinJar, Img_AdsLoading;
    Ref<RectTransform> CoinTitle, Effect_Coin, CoinJar;
    Ref<Button> Btn_Get, Btn_Continue;
    Ref<CanvasGroup> m_mainCanvasGroup;
    // The rays' and the jar's turning.
    CompositeDisposable m_mainDisposale;
    AdLoadingSpinner _adLoading;
};

}  // namespace atelier
