#pragma once
#include <memory>

#include "platform/core/disposable.h"
#include "platform/scene/object_ref.h"
#include "screens/AdLoadingSpinner.h"
#include "screens/ScreenLifetime.h"

namespace atelier {

class Button;
class Engine;
class GameObject;
class Image;
class LevelFacade;
class Module_SpecialEvent;
class RectTransform;
class SpriteAtlas;
class Text;
class UnlockObjFacade;

// One gift box of the lottery: opened for free while no box is open, then only for a watched reward ad.
// The box does not know what it holds until it is opened: the lottery tells every box how many are open
// (M_Refresh), and the one just opened shows what that opening gives: coins, the one-of-three object
// (which then flies into the store), more coins.
class GiftBoxButton {
  public:
    enum class OpenType { Close = 0, Half = 1, Open = 2 };
    static constexpr const char* kAdLoadingSprite = "AdsLoading";
    static constexpr const char* kAdReadySprite = "AdLoaded_4";
    static constexpr double kAskAgainSeconds = 2.0;

    // `box` holds the buttons and pictures by name (see UILotteryPanel's view).
    GiftBoxButton(Engine& engine, LevelFacade& levelFacade, Module_SpecialEvent& specialEvent,
                  UnlockObjFacade& unlockObjFacade, std::shared_ptr<SpriteAtlas> atlas, GameObject& box);
    // Its spinner stops; the lottery stops the ad watches when it closes.
    ~GiftBoxButton();
    GiftBoxButton(const GiftBoxButton&) = delete;
    GiftBoxButton& operator=(const GiftBoxButton&) = delete;

    // Closed, with the free button.
    void Start();
    void M_Refresh(int openCount);
    OpenType m_openType() const { return _openType; }

    // What the first and the third box opened pay, with n = the lottery's richness.
    static int FirstCoins(int n) { return 200 + 100 * n; }
    static int ThirdCoins(int n) { return 300 + 150 * n; }

  private:
    void OpenFree();
    void OpenByAd();
    void ShowCoins(int amount);
    void ShowObject();
    void OfferAd();
    void Opened();

    Engine& _engine;
    LevelFacade& _levelFacade;
    Module_SpecialEvent& _specialEvent;
    UnlockObjFacade& _unlockObjFacade;
    std::shared_ptr<SpriteAtlas> _atlas;
    ScreenLifetime _life;
    ObjectRef _box;
    OpenType _openType = OpenType::Close;

    Ref<Button> m_ButtonOfStep1, m_ButtonOfStep2;
    Ref<Image> m_ShowOfStep1, m_ShowOfStep2, m_ResultOfGetObj, m_ImageOfLoadingAds;
    Ref<RectTransform> m_ResultOfGetCoin;
    Ref<Text> m_TextOfGetCoinNum;
    CompositeDisposable _subscriptions;
    AdLoadingSpinner _adLoading;
    Disposable _asking;
    bool _watching = false;
};

}  // namespace atelier
