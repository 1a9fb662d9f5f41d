#pragma once
#include <memory>
#include <vector>

#include "platform/core/disposable.h"
#include "platform/routine/routine.h"
#include "platform/scene/object_ref.h"
#include "platform/ui/panel.h"
#include "screens/AdLoadingSpinner.h"
#include "screens/ModelsTakeObjUI.h"
#include "screens/ScreenLifetime.h"

namespace atelier {

class Button;
class CanvasGroup;
class Engine;
class Image;
class LevelFacade;
class RectTransform;
class SpriteAtlas;
class Text;
class UnlockObjFacade;

// The salesman's offer: a reel of three pictures, the object of the models-take queue and two look-alikes,
// creeping through a selection window. After a watched reward ad the reel spins, slows down and always
// stops with the prize entering the window; the prize then flies into the store and is taken. The decline
// link comes 2.2 s after the screen has faded in. Closing records the outcome and sends the salesman away.
class UIModelsTakeObjPanel : public UIPanel {
  public:
    static constexpr const char* kName = "UIModelsTakeObjPanel";
    static constexpr const char* kTickSound = "转盘指针_AudNor";
    static constexpr const char* kAdReadySprite = "AdLoaded_3";
    static constexpr double kLoseDelaySeconds = 2.2;

    UIModelsTakeObjPanel(Engine& engine, LevelFacade& levelFacade, UnlockObjFacade& unlockObjFacade);
    ~UIModelsTakeObjPanel() override;

    // The item last entering the window (its sibling index); a change while spinning ticks.
    void SetNowChooseIndex(int index);
    int NowChooseIndex() const { return m_nowChooseIndex; }
    bool Lotterying() const { return m_lotterying; }
    // Whether the reel has stopped on the prize.
    bool Stopped() const { return _stopped; }

    // The title by the prize's category: "新珠子 ?" for pearls and so on.
    static const char* TitleOf(const std::string& id);
    static void BuildView(GameObject& root, SpriteAtlas& atlas);

  protected:
    void OnInit() override;
    void OnClose() override;

  private:
    void M_judgeRewardAd();
    void M_setPictures();
    void M_onGet();
    void M_close(bool taken);
    void SetInput(bool enabled);
    Routine ShowIE();
    Routine FlashIE();
    Routine SpinIE();
    Routine CloseIE();

    Engine& _engine;
    LevelFacade& _levelFacade;
    UnlockObjFacade& _unlockObjFacade;
    ScreenLifetime _life;
    std::shared_ptr<SpriteAtlas> _atlas;

    Ref<Text> Text_Title;
    Ref<RectTransform> Border, ItemImage;
    Ref<Button> Btn_Get, Btn_Lose;
    Ref<Image> Img_LoadingAds;
    Ref<CanvasGroup> m_mainCanvasGroup;
    std::vector<std::unique_ptr<ModelsTakeObjUI>> _items;

    bool m_unlockSuccess = false;
    double m_flashInterval = 0.5;
    int m_nowChooseIndex = 0;
    bool m_lotterying = false;
    bool _stopped = false;
    bool _closing = false;
    AdLoadingSpinner _adLoading;
};

}  // namespace atelier
