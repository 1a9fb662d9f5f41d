// The render part of the engine's frame: the scene's cameras under the overlay, camera brains after tweens.
#include <gtest/gtest.h>

#include "support/headless_clock.h"

#include "platform/camera/camera_brain.h"
#include "platform/engine/engine.h"
#include "platform/headless/gl_driver_pin.h"
#include "platform/headless/headless_display.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"

namespace atelier {
namespace {

using testing::kFrame;

TEST(EngineRenderTest, FramesDrawTheSceneCamerasUnderTheOverlay) {
    pinGlDriverForLeakChecks();
    Engine engine;
    HeadlessDisplay display({90, 160});
    engine.setDisplay(&display);
    EXPECT_EQ(Screen::size(), glm::ivec2(90, 160));  // screen points are the display's pixels
    // A frame is drawn before the render path is asked for; on the software path there are no
    // scene pixels to check, so the test stops there.
    display.drawFrame(Color::black(), {});
    if (display.renderPathName() == "software") GTEST_SKIP() << "no GL context here";

    GameObject& cameraObject = engine.scene().createObject("Main Camera");
    // Five units back from the origin, where the unit card stands, so the card covers the middle
    // of the picture and leaves the corners clear.
    cameraObject.transform().setPosition({0, 0, -5});
    Camera& camera = cameraObject.addComponent<Camera>();
    camera.backgroundColor = {0, 1, 0, 1};
    auto card = std::make_shared<Material>("Unlit");
    card->setColor({1, 0, 0, 1});
    engine.scene().createObject("Card").addComponent<MeshRenderer>(meshes::quad(1, 1), card);

    // A render is requested before each frame whose pixels are read back.
    engine.requestRender();
    engine.runFrame(kFrame);
    PixelImage image = display.readPixels();
    auto rgbAt = [&image](int x, int yFromBottom) {
        const std::size_t i =
            (static_cast<std::size_t>(image.height - 1 - yFromBottom) * image.width + x) * 4;
        return std::array<int, 3>{image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
    };
    EXPECT_EQ(rgbAt(2, 2), (std::array<int, 3>{0, 255, 0}));    // the camera's clear colour
    EXPECT_EQ(rgbAt(45, 80), (std::array<int, 3>{255, 0, 0}));  // the card in the middle

    // No camera: the engine's background, as before there was a stage.
    camera.enabled = false;
    engine.setBackground({0, 0, 1, 1});
    engine.requestRender();
    engine.runFrame(kFrame);
    image = display.readPixels();
    EXPECT_EQ(rgbAt(45, 80), (std::array<int, 3>{0, 0, 255}));
    // The display is declared after the engine and so destroyed first; the engine must drop its
    // pointer before that.
    engine.setDisplay(nullptr);
}

TEST(EngineRenderTest, BrainsFollowPresetsMovedByTweensInTheSameFrame) {
    Engine engine;
    GameObject& main = engine.scene().createObject("Main Camera");
    main.addComponent<Camera>();
    // With no blend time the camera cuts to the preset, which is why the final position can be
    // compared exactly.
    main.addComponent<CameraBrain>().defaultBlendTime = 0.0f;
    GameObject& preset = engine.scene().createObject("Preset");
    preset.addComponent<VirtualCamera>();
    // Makes the preset live at its starting place, so the next frame tests following a move and
    // not the first cut.
    engine.runFrame(kFrame);
    preset.transform().setPosition({1, 2, 3});
    engine.runFrame(kFrame);
    EXPECT_EQ(main.transform().position(), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace atelier
