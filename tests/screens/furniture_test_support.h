#pragma once
// The shop room opened on the real game, for the furniture screen's and camera's tests.
#include <map>
#include <string>

#include "app/MainSceneInstaller.h"
#include "feedback/FurnitureCameraWalk.h"
#include "platform/ads/ad_profile.h"
#include "platform/ui/canvas_group.h"
#include "save/Module_DataSave.h"
#include "screens/UIFurniturePanel.h"
#include "screens/UIStartPanel.h"
#include "screens_test_support.h"
#include "shared/events/MetaEvents.h"

namespace atelier::testing {

struct ShopRoom {
    // The start screen up, `coins` in the purse and the saved furniture levels, then the room opened the
    // way the start screen's button opens it.
    explicit ShopRoom(int coins, const std::map<std::string, int>& levels = {},
                      AdProfile ads = *AdProfileNamed("ready"), IKeyValueStore* store = nullptr)
        : h({}, 1, store) {
        h.game->SetAdProfile(ads);
        for (const auto& [key, value] : levels) h.store.setInt(key, value);
        h.store.setInt("Coin", coins);
        RunToPanel(h, UIStartPanel::kName);
        h.advance(0.5);
        Open();
    }
    void Open() {
        h.engine.bus().publish(Event_UI_OpenFurniturePanel{});
        h.advance(0.3);
        panel = dynamic_cast<UIFurniturePanel*>(h.engine.panels().get(UIFurniturePanel::kName));
    }
    const BuyFurnitureButton& button(FurnitureLocation location) const {
        return *panel->M_BuyButton(location);
    }
    Module_DataSave& save() { return *h.game->initScene()->dataSave; }
    FurnitureCameraWalk& walk() { return *h.game->mainScene()->furnitureCameraWalk; }
    float alpha() const {
        const CanvasGroup* group = panel->root()->getComponent<CanvasGroup>();
        return group ? group->alpha : -1.0f;
    }

    GameHarness h;
    UIFurniturePanel* panel = nullptr;
};

}  // namespace atelier::testing
