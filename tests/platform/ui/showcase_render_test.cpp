// A panel with pictures, buttons, a slider and Chinese text, drawn by GL and on the CPU: the two agree.
// Set ATELIER_SCREENSHOT_DIR to keep the pictures for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/sprites/ui_sprites.h"
#include "platform/headless/headless_display.h"
#include "platform/render/png_writer.h"
#include "platform/render/software_overlay.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "ui_test_support.h"

namespace atelier::testing {
namespace {

// Draws one panel twice, once on each display path, and compares the two pictures pixel by pixel.
// buildShowcase fills the panel with stretched and plain sprites, Chinese captions, a slider, a
// turned half-faded picture and a masked strip. renderOn makes its own rig, atlas and display for
// each picture, so nothing carries over from one path to the other. The test then counts the
// pixels whose colours differ clearly and accepts a small share of them.
void buildShowcase(UIPanel& panel, SpriteAtlas& atlas) {
    GameObject& root = *panel.root();
    addFullImage(root, "Bg", Color::fromBytes(255, 232, 240));
    GameObject& window = createUiObject(root, "Window");
    placeUi(window, {0.5f, 0.5f}, {620, 900});
    Image& frame = window.addComponent<Image>();
    frame.sprite = atlas.GetSprite("Panel_Bg");
    frame.type = Image::Type::Sliced;

    GameObject& title = createUiObject(window, "Title");
    placeUi(title, {0.5f, 1.0f}, {420, 120}, {0, -10});
    title.addComponent<Image>().sprite = atlas.GetSprite("NewTitle_7");

    // Puts a caption and its button at one height. Both hang from the window's top edge, so a
    // negative y goes down; the caption is placed from the left edge and the button from the
    // right. In the 620 wide window the caption spans 50 to 350 and the button 370 to 570.
    auto row = [&](const char* name, const char* caption, const char* sprite, float y) {
        GameObject& label = createUiObject(window, std::string(name) + "_Label");
        placeUi(label, {0.0f, 1.0f}, {300, 80}, {200, y});
        Text& text = label.addComponent<Text>();
        text.text = caption;
        text.fontSize = 44;
        text.color = Color::fromBytes(110, 70, 95);
        text.alignment = TextAnchor::MiddleLeft;
        GameObject& button = createUiObject(window, name);
        placeUi(button, {1.0f, 1.0f}, {200, 100}, {-150, y});
        Image& image = button.addComponent<Image>();
        image.sprite = atlas.GetSprite(sprite);
        button.addComponent<Button>();
    };
    row("Btn_Sound", "声音", "SettingsButton_开", -220);
    row("Btn_Vibration", "震动", "SettingsButton_关", -350);

    GameObject& slider = createUiObject(window, "Slider");
    placeUi(slider, {0.5f, 1.0f}, {480, 48}, {0, -480});
    Image& track = slider.addComponent<Image>();
    track.sprite = atlas.GetSprite("ProgressBar_Bg");
    track.type = Image::Type::Sliced;
    GameObject& fill = createUiObject(slider, "Fill");
    Image& fillImage = fill.addComponent<Image>();
    fillImage.sprite = atlas.GetSprite("ProgressBar_Fill");
    fillImage.type = Image::Type::Sliced;
    Slider& s = slider.addComponent<Slider>();
    s.fillRect = Ref<RectTransform>(fill.getComponent<RectTransform>());
    s.setValue(0.62f);

    GameObject& ok = createUiObject(window, "Btn_Close");
    placeUi(ok, {0.5f, 0.0f}, {300, 100}, {0, 200});
    Image& okImage = ok.addComponent<Image>();
    okImage.sprite = atlas.GetSprite("Button_Green");
    okImage.type = Image::Type::Sliced;
    ok.addComponent<Button>();
    GameObject& okText = createUiObject(ok, "Text");
    okText.getComponent<RectTransform>()->stretchToParent();
    Text& okCaption = okText.addComponent<Text>();
    okCaption.text = "好的";
    okCaption.fontSize = 42;
    okCaption.shadow = true;

    // A turned, half-faded picture and a row of pictures clipped by a mask.
    GameObject& hand = createUiObject(window, "Img_Gesture");
    placeUi(hand, {0.5f, 0.0f}, {160, 180}, {170, 360});
    hand.addComponent<Image>().sprite = atlas.GetSprite("小手-1");
    hand.transform().setLocalEulerAngles({0, 0, 20});
    hand.addComponent<CanvasGroup>().alpha = 0.8f;
    GameObject& strip = createUiObject(window, "Strip");
    placeUi(strip, {0.5f, 0.0f}, {330, 170}, {-100, 370});
    strip.addComponent<RectMask>();
    const char* pictures[] = {"Pearl_3", "PaintColor_2", "工具_剪刀_1"};
    for (int i = 0; i < 3; ++i) {
        GameObject& item = createUiObject(strip, pictures[i]);
        // Centres at 80, 230 and 380 put the pictures at 5..155, 155..305 and 305..455. The strip
        // is only 330 wide, so the mask cuts the third one after 25 units.
        placeUi(item, {0.0f, 0.5f}, {150, 150}, {80.0f + i * 150.0f, 0});
        Image& image = item.addComponent<Image>();
        image.sprite = atlas.GetSprite(pictures[i]);
    }
}

PixelImage renderOn(HeadlessRenderPath path) {
    UiRig rig;
    SpriteAtlas atlas("SpriteAtlas_UI", [](std::string_view name) { return content::BuildUiSprite(name); });
    // The callback holds the atlas by reference, so the panel has to be opened while this function
    // is still running.
    rig.registerPanel("UIShowcasePanel", [&atlas](UIPanel& panel) { buildShowcase(panel, atlas); });
    HeadlessDisplay display({720, 1280}, path);
    rig.engine.setDisplay(&display);
    rig.panels().open("UIShowcasePanel", UILevel::Common);
    rig.engine.requestRender();
    rig.frame();
    PixelImage image = display.readPixels();
    // The display is declared after the rig and is destroyed before it, so it is detached here,
    // once its pixels have been read.
    rig.engine.setDisplay(nullptr);
    return image;
}

TEST(ShowcaseRenderTest, GlAndTheCpuDrawTheSamePanel) {
    const PixelImage gl = renderOn(HeadlessRenderPath::Auto);
    const PixelImage cpu = renderOn(HeadlessRenderPath::Software);
    // Written before the checks, so the pictures are there even when the comparison fails.
    if (const char* dir = std::getenv("ATELIER_SCREENSHOT_DIR")) {
        writePng(std::string(dir) + "/ui_showcase_gl.png", gl);
        writePng(std::string(dir) + "/ui_showcase_cpu.png", cpu);
    }
    // Stops the test on a size mismatch, because the loop indexes both buffers by the size of the
    // first.
    ASSERT_EQ(gl.rgba.size(), cpu.rgba.size());
    // Sampling and edge rounding may differ by a little; whole shapes may not.
    int far = 0;
    // Four bytes make a pixel, and alpha is left out. A channel of 200 against 224 still passes,
    // 200 against 225 does not; the break counts a pixel once however many channels differ.
    for (std::size_t i = 0; i < gl.rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(gl.rgba[i + c]) - int(cpu.rgba[i + c])) > 24) {
                ++far;
                break;
            }
    // The limit works out at 4608 of 921600 pixels, half a percent.
    EXPECT_LT(far, 720 * 1280 / 200) << "pixels that differ clearly between GL and the CPU";
}

}  // namespace
}  // namespace atelier::testing
