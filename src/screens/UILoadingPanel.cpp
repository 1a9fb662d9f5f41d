/*
 * Builds the loading screen in code and asks for the scene load when it opens. OnInit makes the
 * pictures, captions and slider; OnOpen then publishes Event_ChangeSceneWithLoading with the scene
 * index and a Ref to that slider. Progress comes back through the slider alone: each change of its
 * value rewrites the percent text. OnInit therefore has to run first, or the event would carry an
 * empty Ref.
 */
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
#include "screens/PanelViewParts.h"
#include "screens/UILoadingArt.h"
#include "shared/events/GameFlowEvents.h"

namespace atelier {

void UILoadingPanel::OnInit() {
    std::shared_ptr<SpriteAtlas> atlas = _atlases.load(content::kUiAtlasName);
    GameObject& panel = *root();

    // The backdrop catches every touch: nothing behind the loading screen is played.
    GameObject& backdrop = createUiObject(panel, "Bg");
    backdrop.getComponent<RectTransform>()->stretchToParent();
    backdrop.addComponent<RawImage>().texture = LoadingBackdropTexture();

    addTexturePicture(panel, "Img_Title", LoadingTitleTexture(), {0.5f, 1.0f}, {560.0f, 150.0f},
                      {0.0f, -230.0f});
    addCaption(panel, "Text_Tagline", "为模特打造专属时装", 34, {0.5f, 1.0f}, {600.0f, 50.0f},
               {0.0f, -330.0f}, {.color = Color::fromBytes(176, 92, 140), .wrap = false});
    addTexturePicture(panel, "Img_Dress", LoadingIllustrationTexture(), kMiddle, {440.0f, 500.0f},
                      {0.0f, 10.0f});

    // The slider near the bottom: a rounded track, and the glossy fill that grows with the load.
    GameObject& sliderObject = createUiObject(panel, "LoadingSlider");
    placeUi(sliderObject, {0.5f, 0.0f}, {540.0f, 56.0f}, {0.0f, 220.0f});
    addSlicedBackground(sliderObject, spriteOf(atlas, "ProgressBar_Bg"));
    GameObject& fillArea = createUiObject(sliderObject, "Fill Area");
    fillArea.getComponent<RectTransform>()->stretchToParent();
    // On a stretched rect this is the difference from the parent's size: the 540 by 56 track
    // leaves 528 by 44 for the fill, a rim of 6 on each side. The rim belongs to this holder, so
    // it stays while the slider resizes the fill inside it.
    fillArea.getComponent<RectTransform>()->sizeDelta = {-12.0f, -12.0f};
    GameObject& fill = createUiObject(fillArea, "Fill");
    addSlicedBackground(fill, spriteOf(atlas, "ProgressBar_Fill"));
    Slider& slider = sliderObject.addComponent<Slider>();
    slider.fillRect = Ref<RectTransform>(fill.getComponent<RectTransform>());
    _slider = Ref<Slider>(slider);

    // Offsets from this anchor count up from the bottom edge: tip 96, percent 160, slider 220,
    // caption 296.
    constexpr glm::vec2 kBottom{0.5f, 0.0f};
    addCaption(panel, "Text_Loading", "加载中…", 36, kBottom, {400.0f, 56.0f}, {0.0f, 296.0f},
               {.color = Color::fromBytes(160, 70, 120), .wrap = false});
    _percent = Ref<Text>(addCaption(panel, "Text_Percent", "0%", 30, kBottom, {200.0f, 50.0f}, {0.0f, 160.0f},
                                    {.color = Color::fromBytes(190, 110, 150), .wrap = false}));
    addCaption(panel, "Text_Tip", "小贴士：完成关卡可以解锁新工具哦！", 28, kBottom, {660.0f, 46.0f},
               {0.0f, 96.0f}, {.color = Color::fromBytes(170, 130, 170), .wrap = false});

    // The handler keeps its own Ref to the text and tests it, so it does not need the panel.
    // Rounding matters: 0.296 shows as 30%, where a plain cast would give 29%.
    slider.onValueChanged().subscribe([percent = _percent](float value) {
        if (Text* text = percent.get())
            text->text = std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%";
    }) | addTo(subscriptions());
}

void UILoadingPanel::OnOpen(PanelData* data) {
    // The cast gives null both for no data and for data of another type, and either way scene 1 is
    // loaded.
    auto* loadingData = dynamic_cast<UILoadingPanelData*>(data);
    const int sceneIndex = loadingData ? loadingData->sceneIndex : 1;
    // The reset comes before the event, because afterwards it could wipe out progress that a
    // handler has already set.
    if (Slider* slider = _slider.get()) slider->setValue(0.0f);
    Event_ChangeSceneWithLoading message;
    message._SceneIndex = sceneIndex;
    message._Slider = _slider;
    _bus.publish(message);
}

}  // namespace atelier
