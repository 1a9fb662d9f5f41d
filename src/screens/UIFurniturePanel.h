#pragma once
#include <array>
#include <memory>

#include "platform/core/disposable.h"
#include "platform/routine/routine.h"
#include "platform/scene/object_ref.h"
#include "platform/ui/panel.h"
#include "screens/BuyFurnitureButton.h"

namespace atelier {

class AudioService;
class Button;
class CanvasGroup;
class EventBus;
class FurnitureFacade;
class GameObject;
class Module_DataSave;
class RoutineRunner;
class SpriteAtlas;
class SpriteAtlasLibrary;
class TimerScheduler;
class TweenManager;

// The shop room's screen: one buy card per furniture location along the bottom (Left, Middle, Right) and
// the close button. After every purchase the buy cards fade away for a moment so that the new piece can be
// watched as it arrives, then come back; the close button stays lit and leaves the room meanwhile too.
class UIFurniturePanel : public UIPanel {
  public:
    static constexpr const char* kName = "UIFurniturePanel";
    static constexpr double kFadeInSeconds = 0.2;
    static constexpr double kCloseFadeSeconds = 0.1;
    static constexpr double kHideFadeSeconds = 0.2;
    static constexpr double kHiddenSeconds = 1.5;

    struct Services {
        EventBus& bus;
        RoutineRunner& routines;
        TimerScheduler& timers;
        TweenManager& tweens;
        AudioService& audio;
        SpriteAtlasLibrary& atlases;
        Module_DataSave& dataSave;
        FurnitureFacade& furniture;
    };

    explicit UIFurniturePanel(const Services& services) : _services(services) {}
    ~UIFurniturePanel() override;

    // The view's layout, built into the panel's root when it is made.
    static void BuildView(GameObject& root, SpriteAtlas& atlas);

    // The buy button of a location (for the bot and the tests).
    const BuyFurnitureButton* M_BuyButton(FurnitureLocation location) const;

  protected:
    void OnInit() override;

  private:
    std::unique_ptr<BuyFurnitureButton> MakeBuyButton(const char* name, FurnitureLocation location);
    Routine CloseIE();
    Routine HideWhileUpgradingIE();
    // Fades the screen; `withClose`: the close button too (it stays while a purchase is shown).
    void FadeTo(float alpha, double seconds, bool withClose = true);

    Services _services;
    std::shared_ptr<SpriteAtlas> _atlas;
    Ref<Button> Btn_Close, Btn_Left, Btn_Middle, Btn_Right;
    Ref<CanvasGroup> m_mainCanvasGroup;
    Ref<CanvasGroup> _closeGroup;  // the close button's own fade, apart from the buy cards'
    std::array<std::unique_ptr<BuyFurnitureButton>, 3> _buyButtons;
    CompositeDisposable _hiding;  // the fade away and back after a purchase
    bool _closing = false;
};

}  // namespace atelier
