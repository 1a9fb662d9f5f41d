#pragma once
#include "platform/scene/object_ref.h"
#include "platform/ui/panel.h"

namespace atelier {

class EventBus;
class Slider;

struct UILoadingPanelData : PanelData {
    int sceneIndex = 1;
};

// The loading screen: a progress slider that fills while the main scene loads. Opening it starts the load.
class UILoadingPanel : public UIPanel {
  public:
    static constexpr const char* kName = "UILoadingPanel";

    explicit UILoadingPanel(EventBus& bus) : _bus(bus) {}

    Ref<Slider> LoadingSlider() const { return _slider; }

  protected:
    void OnInit() override;
    void OnOpen(PanelData* data) override;

  private:
    EventBus& _bus;
    Ref<Slider> _slider;
};

}  // namespace atelier
