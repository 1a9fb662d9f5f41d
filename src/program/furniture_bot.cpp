#include "program/furniture_bot.h"

#include "level/LevelShowIndex.h"
#include "platform/ui/panel_manager.h"
#include "platform/ui/ui_probe.h"
#include "screens/BuyFurnitureButton.h"
#include "screens/UIFurniturePanel.h"

namespace atelier {
namespace {

constexpr const char* kBuyButtonNames[3] = {"Btn_Left", "Btn_Middle", "Btn_Right"};

}  // namespace

void FurnitureBot::LevelWon(const LevelShowIndex& levels) {
    if (levels.IsLastSmallLevel()) _wantsRoom = true;
}

bool FurnitureBot::Act(const PanelManager& panels, const Tap& tap) {
    auto* room = dynamic_cast<const UIFurniturePanel*>(panels.get(UIFurniturePanel::kName));
    if (!room || !room->isOpen()) {
        _inRoom = false;
        return _wantsRoom && tap("Btn_Furniture");
    }
    if (!_inRoom) {
        _inRoom = true;
        _wantsRoom = false;
        _adUsed = false;
    }
    using Type = BuyFurnitureButton::ButtonType;
    for (int i = 0; i < 3; ++i) {
        const BuyFurnitureButton* button = room->M_BuyButton(static_cast<FurnitureLocation>(i));
        if (button && button->M_ButtonType() == Type::UseCoin) return tap(kBuyButtonNames[i]) || true;
    }
    if (!_adUsed) {
        for (int i = 0; i < 3; ++i) {
            const BuyFurnitureButton* button = room->M_BuyButton(static_cast<FurnitureLocation>(i));
            if (!button || button->M_ButtonType() != Type::UseAds) continue;
            if (tap(kBuyButtonNames[i])) _adUsed = true;
            return true;
        }
    }
    // Nothing more to buy on this visit: once the last piece has been watched arriving (the buy cards are
    // back), the room is left. (Pressing nothing else while the room is up.)
    for (const char* name : kBuyButtonNames)
        if (GameObject* card = findInOpenPanels(panels, name); card && !tapPointOf(panels, *card)) return true;
    tap("Btn_Close");
    return true;
}

}  // namespace atelier
