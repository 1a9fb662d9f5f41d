#include "screens/UILoadingPanel.h"

#include <cmath>
#include <string>

#include "content/sprites/ui_sprites.h"
#include "platform/core/event_bus.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_atlas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "screens/UILoadingArt.h"
#include "shared/events/GameFlowEvents.h"

namespace atelier {
namespace {

RawImage& addPicture(GameObject& parent, const char* name, std::shared_ptr<const CpuTexture> texture,
                     glm::vec2 anchor, glm::vec2 size, glm::vec2 at) {
    GameObject& object = createUiObject(parent, name);
    placeUi(object, anchor, size, at);
    RawImage& image = object.addComponent<RawImage>();
    image.texture = std::move(texture);
    image.raycastTarget = false;
    return image;
}

Text& addCaption(GameObject& parent, const char* name, const char* caption, int size, glm::vec2 box,
                 glm::vec2 at, Color color, glm::vec2 anchor = {0.5f, 0.0f}) {
    Text& text = addLabel(parent, name, caption, size, color, anchor, box, at);
    text.wrap = false;
    return text;
}

}  // namespace

void UILoadingPanel::OnInit() {
    std::shared_ptr<SpriteAtlas> atlas = _atlases.load(content::kUiAtlasName);
    auto sprite = [&](const char* name) { return atlas ? atlas->GetSprite(name) : SpritePtr(); };
    GameObject& panel = *root();

    // The backdrop catches every touch: nothing behind the loading screen is played.
    GameObject& backdrop = createUiObject(panel, "Bg");
    backdrop.getComponent<RectTransform>()->stretchToParent();
    backdrop.addComponent<RawImage>().texture = LoadingBackdropTexture();

    addPicture(panel, "Img_Title", LoadingTitleTexture(), {0.5f, 1.0f}, {560.0f, 150.0f}, {0.0f, -230.0f});
    addCaption(panel, "Text_Tagline", "为模特打造专属时装", 34, {600.0f, 50.0f}, {0.0f, -330.0f},
               Color::fromBytes(176, 92, 140), {0.5f, 1.0f});
    addPicture(panel, "Img_Dress", LoadingIllustrationTexture(), {0.5f, 0.5f}, {440.0f, 500.0f},
               {0.0f, 10.0f});

    // The slider near the bottom: a rounded track, and the glossy fill that grows with the load.
    GameObject& sliderObject = createUiObject(panel, "LoadingSlider");
    placeUi(sliderObject, {0.5f, 0.0f}, {540.0f, 56.0f}, {0.0f, 220.0f});
    Image& track = sliderObject.addComponent<Image>();
    track.sprite = sprite("ProgressBar_Bg");
    track.type = Image::Type::Sliced;
    track.raycastTarget = false;
    GameObject& fillArea = createUiObject(sliderObject, "Fill Area");
    fillArea.getComponent<RectTransform>()->stretchToParent();
    fillArea.getComponent<RectTransform>()->sizeDelta = {-12.0f, -12.0f};
    GameObject& fill = createUiObject(fillArea, "Fill");
    Image& fillImage = fill.addComponent<Image>();
    fillImage.sprite = sprite("ProgressBar_Fill");
    fillImage.type = Image::Type::Sliced;
    fillImage.raycastTarget = false;
    Slider& slider = sliderObject.addComponent<Slider>();
    slider.fillRect = Ref<RectTransform>(fill.getComponent<RectTransform>());
    _slider = Ref<Slider>(slider);

    addCaption(panel, "Text_Loading", "加载中…", 36, {400.0f, 56.0f}, {0.0f, 296.0f},
               Color::fromBytes(160, 70, 120));
    _percent = Ref<Text>(addCaption(panel, "Text_Percent", "0%", 30, {200.0f, 50.0f}, {0.0f, 160.0f},
                                    Color::fromBytes(190, 110, 150)));
    addCaption(panel, "Text_Tip", "小贴士：完成关卡可以解锁新工具哦！", 28, {660.0f, 46.0f}, {0.0f, 96.0f},
               Color::fromBytes(170, 130, 170));

    slider.onValueChanged().subscribe([percent = _percent](float value) {
        if (Text* text = percent.get())
            text->text = std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%";
    }) | addTo(subscriptions());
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
