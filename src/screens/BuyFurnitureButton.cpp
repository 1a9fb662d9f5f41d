/*
 * Runs one furniture buy button, from showing the offer to paying for it. M_Refresh reads level,
 * price and coins, settles m_buttonType and dresses the view; M_Execute then acts on that type.
 * Both ways of paying end in Event_UpgradeFurnitureLevel, which also brings the button back to
 * M_Refresh once Start has subscribed. While the type is UseAds a spinner shows whether an ad is
 * ready, and _life lets late ad answers find out that the button is gone.
 */
#include "screens/BuyFurnitureButton.h"

#include <fmt/format.h>

#include "content/furniture/FurnitureCatalogue.h"
#include "meta/FurnitureFacade.h"
#include "platform/core/event_bus.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/text.h"
#include "save/Module_DataSave.h"
#include "shared/events/AdsEvents.h"
#include "shared/events/MetaEvents.h"

namespace atelier {

BuyFurnitureButton::BuyFurnitureButton(const Services& services, std::shared_ptr<SpriteAtlas> atlas,
                                       FurnitureLocation location, View view)
    : _services(services),
      m_atlas(std::move(atlas)),
      m_FurnitureLocation(location),
      _view(std::move(view)),
      _spinner(services.timers) {}

BuyFurnitureButton::~BuyFurnitureButton() {
    // The lifetime ends before anything else, so an ad callback that arrives from here on sees
    // alive() as false and leaves the members alone. The bus is told to stop judging only if this
    // button still had a watch running.
    _life.End();
    _subscriptions.clear();
    if (_watching) {
        _spinner.Stop();
        _services.bus.publish(Event_SDK_StopJudgeRewardAdState{});
    }
}

void BuyFurnitureButton::Start() {
    M_Refresh();
    _services.bus.subscribe<Event_UpgradeFurnitureLevel>([this](const Event_UpgradeFurnitureLevel&) {
        M_Refresh();
    }) | addTo(_subscriptions);
}

std::string BuyFurnitureButton::PictureName() const {
    const FurnitureFacade& furniture = _services.furniture;
    const std::string location(enumName(m_FurnitureLocation));
    // For a location named Sofa this gives "Furniture_Sofa_0" when complete and "Furniture_Sofa_1"
    // when the catalogue does not know the next item. The catalogue decides between the item's own
    // picture and the general one; the atlas is not asked.
    if (furniture.M_IsMax(m_FurnitureLocation)) return "Furniture_" + location + "_0";
    const std::string item =
        furniture.M_ResName(m_FurnitureLocation, furniture.M_FurnitureLevel(m_FurnitureLocation));
    if (content::FindFurniture(item)) return std::string(content::kFurniturePicturePrefix) + item;
    return "Furniture_" + location + "_1";
}

void BuyFurnitureButton::M_Refresh() {
    const FurnitureFacade& furniture = _services.furniture;
    const int level = furniture.M_FurnitureLevel(m_FurnitureLocation);
    const int price = furniture.M_Price(m_FurnitureLocation);
    const bool max = furniture.M_IsMax(m_FurnitureLocation);
    // A negative price means that coins cannot buy the item. With 500 coins, a price of 300 gives
    // UseCoin, while 600 or -1 gives UseAds; a complete location is IsMax whatever the price.
    const bool coins = !max && price >= 0 && _services.dataSave.Coin.value() >= price;
    m_buttonType = max ? ButtonType::IsMax : coins ? ButtonType::UseCoin : ButtonType::UseAds;

    SetSprite(_view.m_ImgOfBg, max ? "FurnitureBg_Max" : coins ? "FurnitureBg_Money" : "FurnitureBg_Ads");
    SetSprite(_view.m_ImgOfPresentation, PictureName());
    if (Text* caption = _view.m_TextOfLevel.get())
        caption->text = max ? "最高级" : fmt::format("等级 {}", level);
    if (GameObject* group = _view.m_Coin.get()) group->setActive(m_buttonType == ButtonType::UseCoin);
    if (Text* text = _view.m_TextOfPrice.get()) text->text = std::to_string(price);
    if (GameObject* group = _view.m_Ads.get()) group->setActive(m_buttonType == ButtonType::UseAds);
    if (m_buttonType == ButtonType::UseAds)
        StartAdWatch();
    else
        StopAdWatch();
}

void BuyFurnitureButton::M_Execute() {
    switch (m_buttonType) {
        case ButtonType::IsMax:
            return;
        case ButtonType::UseCoin:
            BuyWithCoins();
            // Refreshes even when the purchase was refused, so that a button showing an outdated
            // offer catches up.
            M_Refresh();
            return;
        case ButtonType::UseAds:
            BuyWithAd();
            return;
    }
}

void BuyFurnitureButton::BuyWithCoins() {
    const FurnitureFacade& furniture = _services.furniture;
    // m_buttonType dates from the last refresh, so the limit, price and coins are read again
    // before anything is taken.
    if (furniture.M_IsMax(m_FurnitureLocation)) return;
    const int price = furniture.M_Price(m_FurnitureLocation);
    Module_DataSave& save = _services.dataSave;
    if (price < 0 || save.Coin.value() < price) return;
    // The coins and the item are kept together: a run that ends in between loses neither.
    const bool held = save.M_HoldChanges();
    // The coins go down before the upgrade is announced, so buttons that refresh on the event
    // already compare with the new balance: 500 coins less 300 shows them 200.
    save.Coin = save.Coin.value() - price;
    _services.bus.publish(Event_UpgradeFurnitureLevel{m_FurnitureLocation});
    if (held) save.M_CommitChanges();
}

void BuyFurnitureButton::BuyWithAd() {
    if (_adPending) return;
    _adPending = true;
    const FurnitureFacade& furniture = _services.furniture;
    // Kept for the callback, which compares it with the level at that time. If the item was
    // offered at level 2 and the location has reached 3 when the ad ends, nothing more is bought.
    const int level = furniture.M_FurnitureLevel(m_FurnitureLocation);
    Event_SDK_OpenRewardAd open;
    open.m_Name = RewardAdName::RewardAd_UpgradeFurniture_;
    open.m_Info.m_Level = _services.dataSave.Level.value();
    open.m_Info.m_Item = fmt::format("{}__LEVEL_{}", enumName(m_FurnitureLocation), level);
    EventBus& bus = _services.bus;
    FurnitureFacade& facade = _services.furniture;
    const FurnitureLocation location = m_FurnitureLocation;
    // The bus, the facade and the location are captured on their own because the reward is also
    // given after the button is destroyed. Members are touched only behind alive(), and the bus
    // and the facade must outlive the ad.
    open.m_Callback = [this, alive = _life.watch(), &bus, &facade, location, level](AdState state) {
        // Cleared for every outcome, so that a press after a failed or skipped ad can ask again.
        if (alive()) _adPending = false;
        if (state != AdState::PlayComplete) return;
        // The reward buys the item that was offered, even when the screen has gone meanwhile; never one
        // more than the location has.
        if (facade.M_FurnitureLevel(location) != level || facade.M_IsMax(location)) return;
        bus.publish(Event_UpgradeFurnitureLevel{location});
        if (alive()) M_Refresh();
    };
    bus.publish(open);
}

void BuyFurnitureButton::StartAdWatch() {
    // M_Refresh comes here at each upgrade. Without this check a ready picture would fall back to
    // the turning one and another question would go out.
    if (_watching) return;
    _watching = true;
    _spinner.Start(_view.m_ImgOfAdsState, m_atlas);
    Event_SDK_JudgeRewardAdState judge;
    judge.m_callback = [this, alive = _life.watch()] {
        // An answer that comes after StopAdWatch finds _watching false and leaves the picture
        // alone.
        if (alive() && _watching) _spinner.ShowLoaded("AdLoaded_2");
    };
    _services.bus.publish(judge);
}

void BuyFurnitureButton::StopAdWatch() {
    if (!_watching) return;
    _watching = false;
    _spinner.Stop();
}

void BuyFurnitureButton::SetSprite(const Ref<Image>& image, const std::string& name) {
    Image* target = image.get();
    if (!target || !m_atlas) return;
    target->sprite = m_atlas->GetSprite(name);
}

}  // namespace atelier
