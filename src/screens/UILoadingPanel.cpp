#include "screens/UILoadingPanel.h"

#include "app/events/GameFlowEvents.h"
#include "platform/core/event_bus.h"
#include "platform/scene/scene.h"
#include "platform/ui/slider.h"

namespace atelier {

void UILoadingPanel::OnInit() {
    GameObject& sliderObject = root()->scene().createObject("LoadingSlider", &root()->transform());
    sliderObject.setLayer(5);
    _slider = Ref<Slider>(sliderObject.addComponent<Slider>());
}

void UILoadingPanel::OnOpen(PanelData* data) {
    auto* loadingData = dynamic_cast<UILoadingPanelData*>(data);
    const int sceneIndex = loadingData ? loadingData->sceneIndex : 1;
    if (Slider* slider = _slider.get()) slider->setValue(0.0f);
    Event_ChangeSceneWithLoading message;
    message._SceneIndex = sceneIndex;
    message._Slider = _slider;
    _bus.publish(message);
}

void UILoadingPanel::draw(DrawList& list) const {
    // A warm backdrop with a soft band, and the slider as a rounded-looking bar near the bottom.
    list.add(0, 0, 720, 1280, Color::fromBytes(255, 214, 226));
    list.add(0, 520, 720, 360, Color::fromBytes(255, 236, 242));
    // A little dress on its hanger in the band: bodice, waist and a flared skirt.
    const Color dress = Color::fromBytes(255, 128, 171);
    const Color trim = Color::fromBytes(214, 84, 134);
    list.add(356, 826, 8, 24, trim);
    list.add(320, 818, 80, 8, trim);
    list.add(322, 740, 76, 78, dress);
    list.add(316, 728, 88, 12, trim);
    for (int i = 0; i < 5; ++i) {
        const float widen = 14.0f * static_cast<float>(i + 1);
        list.add(316 - widen, 690 - 38.0f * static_cast<float>(i), 88 + 2 * widen, 38, dress);
    }
    list.add(246, 552, 228, 8, trim);
    const float value = _slider ? _slider->normalizedValue() : 0.0f;
    const float x = 110, y = 220, w = 500, h = 34;
    list.add(x - 6, y - 6, w + 12, h + 12, Color::fromBytes(196, 92, 132));
    list.add(x, y, w, h, Color::fromBytes(255, 246, 250));
    list.add(x, y, w * value, h, Color::fromBytes(255, 120, 170));
}

}  // namespace atelier
