#pragma once
#include <memory>
#include <string>

#include "platform/core/disposable.h"
#include "platform/scene/object_ref.h"
#include "screens/AdLoadingSpinner.h"
#include "screens/ScreenLifetime.h"
#include "shared/records/FurnitureLocation.h"

namespace atelier {

class EventBus;
class FurnitureFacade;
class GameObject;
class Image;
class Module_DataSave;
class SpriteAtlas;
class Text;
class TimerScheduler;

// One buy button of the shop room: the picture, level and price of its location's next item, bought with
// coins, or through a reward ad when the coins do not reach or the item is offered only that way; "最高级"
// once the location is complete. Buying announces Event_UpgradeFurnitureLevel; every announcement (of any
// location) refreshes the button, since the coins have changed.
class BuyFurnitureButton {
  public:
    enum class ButtonType { UseCoin = 0, UseAds = 1, IsMax = 2 };
    // The button's pictures and captions, as its panel built them.
    struct View {
        Ref<Image> m_ImgOfBg;
        Ref<Image> m_ImgOfPresentation;
        Ref<Text> m_TextOfLevel;
        Ref<GameObject> m_Coin;  // the price group
        Ref<Text> m_TextOfPrice;
        Ref<Image> m_ImageOfCoin;
        Ref<GameObject> m_Ads;  // the ad group
        Ref<Image> m_ImgOfAdsState;
    };
    struct Services {
        EventBus& bus;
        TimerScheduler& timers;
        Module_DataSave& dataSave;
        FurnitureFacade& furniture;
    };

    BuyFurnitureButton(const Services& services, std::shared_ptr<SpriteAtlas> atlas,
                       FurnitureLocation location, View view);
    ~BuyFurnitureButton();
    BuyFurnitureButton(const BuyFurnitureButton&) = delete;
    BuyFurnitureButton& operator=(const BuyFurnitureButton&) = delete;

    // Shows the state and follows every upgrade from now on.
    void Start();
    // The press: buys with coins or asks for the ad; nothing once the location is complete.
    void M_Execute();
    void M_Refresh();

    ButtonType M_ButtonType() const { return m_buttonType; }
    FurnitureLocation M_Location() const { return m_FurnitureLocation; }
    // The picture the button shows for the next item ("FurnitureIcon_" + its template, when the atlas has
    // one; else the location's general picture).
    std::string PictureName() const;

  private:
    void BuyWithCoins();
    void BuyWithAd();
    void StartAdWatch();
    void StopAdWatch();
    void SetSprite(const Ref<Image>& image, const std::string& name);

    Services _services;
    std::shared_ptr<SpriteAtlas> m_atlas;
    FurnitureLocation m_FurnitureLocation;
    View _view;
    ButtonType m_buttonType = ButtonType::UseCoin;
    AdLoadingSpinner _spinner;
    bool _watching = false;
    bool _adPending = false;  // one ad at a time per button
    CompositeDisposable _subscriptions;
    ScreenLifetime _life;
};

}  // namespace atelier
