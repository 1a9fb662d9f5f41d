#include "screens/UILoadingPanel.h"

#include "app/events/GameFlowEvents.h"
#include "platform/core/event_bus.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace atelier {
namespace {

void block(GameObject& parent, const char* name, float x, float y, float w, float h, Color color) {
    GameObject& object = createUiObject(parent, name);
    // Positions are from the band's lower-left corner.
    RectTransform& rect = placeUi(object, {0.0f, 0.0f}, {w, h});
    rect.pivot = {0.0f, 0.0f};
    rect.setAnchoredPosition({x, y});
    object.addComponent<Image>().color = color;
}

}  // namespace

void UILoadingPanel::OnInit() {
    GameObject& panel = *root();
    addFullImage(panel, "Bg", Color::fromBytes(255, 214, 226));

    // A soft band across the middle with a little dress on its hanger: bodice, waist and a flared skirt.
    GameObject& band = createUiObject(panel, "Band");
    placeUi(band, {0.5f, 0.5f}, {720.0f, 360.0f}, {0.0f, 60.0f});
    band.addComponent<Image>().color = Color::fromBytes(255, 236, 242);
    const Color dress = Color::fromBytes(255, 128, 171);
    const Color trim = Color::fromBytes(214, 84, 134);
    block(band, "Hook", 356, 306, 8, 24, trim);
    block(band, "Hanger", 320, 298, 80, 8, trim);
    block(band, "Bodice", 322, 220, 76, 78, dress);
    block(band, "Waist", 316, 208, 88, 12, trim);
    for (int i = 0; i < 5; ++i) {
        const float widen = 14.0f * static_cast<float>(i + 1);
        block(band, "Skirt", 316 - widen, 170 - 38.0f * static_cast<float>(i), 88 + 2 * widen, 38, dress);
    }
    block(band, "Hem", 246, 32, 228, 8, trim);

    // The slider near the bottom: a rim, a light track, and the fill that grows with the load.
    GameObject& sliderObject = createUiObject(panel, "LoadingSlider");
    placeUi(sliderObject, {0.5f, 0.0f}, {512.0f, 46.0f}, {0.0f, 237.0f});
    sliderObject.addComponent<Image>().color = Color::fromBytes(196, 92, 132);
    GameObject& track = createUiObject(sliderObject, "Background");
    placeUi(track, {0.5f, 0.5f}, {500.0f, 34.0f});
    track.addComponent<Image>().color = Color::fromBytes(255, 246, 250);
    GameObject& fill = createUiObject(track, "Fill");
    fill.addComponent<Image>().color = Color::fromBytes(255, 120, 170);
    Slider& slider = sliderObject.addComponent<Slider>();
    slider.fillRect = Ref<RectTransform>(fill.getComponent<RectTransform>());
    _slider = Ref<Slider>(slider);

    GameObject& caption = createUiObject(panel, "Text_Loading");
    placeUi(caption, {0.5f, 0.0f}, {600.0f, 60.0f}, {0.0f, 310.0f});
    Text& text = caption.addComponent<Text>();
    text.text = "加载中…";
    text.fontSize = 34;
    text.color = Color::fromBytes(160, 70, 110);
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

}  // namespace atelier
