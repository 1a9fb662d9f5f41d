#pragma once
#include "platform/scene/object_ref.h"
#include "platform/ui/panel.h"

namespace atelier {

class EventBus;
class Slider;
class SpriteAtlasLibrary;
class Text;

struct UILoadingPanelData : PanelData {
    int sceneIndex = 1;
};

// The loading screen: the game's title over a dress on its form, and a progress slider that fills while
// the main scene loads, with the share loaded beside the caption. Opening it starts the load.
class UILoadingPanel : public UIPanel {
  public:
    static constexpr const char* kName = "UILoadingPanel";

    UILoadingPanel(EventBus& bus, SpriteAtlasLibrary& atlases) : _bus(bus), _atlases(atlases) {}

    Ref<Slider> LoadingSlider() const { return _slider; }

  protected:
    void OnInit() override;
    void OnOpen(PanelData* data) override;

  private:
    EventBus& _bus;
    SpriteAtlasLibrary& _atlases;
    Ref<Slider> _slider;
    Ref<Text> _percent;
};

}  // namespace atelier
