/*
 * Renders small 3D scenes offscreen and turns the pixels into values a test can compare. SetUp
 * opens the display and creates the camera; a test then adds lights and shapes to the same scene,
 * and draw() renders it and reads it back. The static pixel helpers work only on the image they
 * are given, so pictures from several draws can be compared with one another. The camera and light
 * pointers own nothing: they point at components created on objects of the scene.
 */
#pragma once
#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/headless/gl_driver_pin.h"
#include "platform/headless/headless_display.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/png_writer.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace atelier::testing {

using Rgb = std::array<int, 3>;

// A small offscreen stage: a scene, a camera, a display to draw it. Tests skip where no GL context can be
// had (the CPU fallback draws no 3D).
class SceneRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pinGlDriverForLeakChecks();
        display = std::make_unique<HeadlessDisplay>(size);
        // The render path is settled only by the first frame. Before it the name is "none", so the
        // check below would let a machine without GL through.
        display->drawFrame(Color::black(), {});
        // The skip returns from SetUp at once, leaving camera null; GoogleTest then doesn't run
        // the test body.
        if (display->renderPathName() == "software") GTEST_SKIP() << "no GL context here";
        GameObject& cameraObject = scene.createObject("Camera");
        camera = &cameraObject.addComponent<Camera>();
        camera->backgroundColor = {0, 0, 1, 1};
    }

    GameObject& addLight(Vector3 euler, LightShadows shadows = LightShadows::Soft) {
        GameObject& object = scene.createObject("Light");
        object.transform().setEulerAngles(euler);
        // Points at the newest light only. A test with several lights reaches the earlier ones
        // through the returned objects.
        light = &object.addComponent<Light>();
        light->shadows = shadows;
        return object;
    }

    GameObject& addShape(const char* name, std::shared_ptr<Mesh> mesh, Vector3 position,
                         std::shared_ptr<Material> material) {
        GameObject& object = scene.createObject(name);
        object.transform().setPosition(position);
        object.addComponent<MeshRenderer>(std::move(mesh), std::move(material));
        return object;
    }

    static std::shared_ptr<Material> toon(Color color) {
        auto material = std::make_shared<Material>("Toon");
        material->setColor(color);
        return material;
    }
    static std::shared_ptr<Material> unlit(Color color) {
        auto material = std::make_shared<Material>("Unlit");
        material->setColor(color);
        return material;
    }

    PixelImage draw() {
        display->drawFrame(&scene, Color::black(), {});
        PixelImage image = display->readPixels();
        if (const char* folder = std::getenv("ATELIER_RENDER_PICTURES")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            // The counter goes up before it is used, so a test's first picture ends in _1 and
            // later draws don't overwrite it.
            writePng(std::string(folder) + "/" + info->name() + "_" + std::to_string(++pictures) + ".png",
                     image);
        }
        return image;
    }

    // Pixel at (x, y) from the bottom-left.
    static Rgb at(const PixelImage& image, int x, int y) {
        // Rows are stored top first, so y is flipped. In a 96 x 128 picture (2, 0) is in row 127
        // and starts at byte (127 * 96 + 2) * 4 = 48776. Nothing checks the range: x and y must
        // lie inside the image.
        const std::size_t i = (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
        return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
    }
    static int brightness(const Rgb& rgb) { return rgb[0] + rgb[1] + rgb[2]; }
    static double meanBrightness(const PixelImage& image) {
        double total = 0;
        // Steps over whole RGBA texels and leaves alpha out, so the mean runs from 0 for black to
        // 765 for white.
        for (std::size_t i = 0; i < image.rgba.size(); i += 4)
            total += image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2];
        return total / static_cast<double>(image.rgba.size() / 4);
    }
    static ::testing::AssertionResult near(const Rgb& actual, const Rgb& expected, int tolerance = 6) {
        // The tolerance holds for each channel by itself: with 6, being off by 6 in all three
        // passes, while 7 in one fails.
        for (int c = 0; c < 3; ++c) {
            if (std::abs(actual[c] - expected[c]) > tolerance)
                return ::testing::AssertionFailure()
                       << "got (" << actual[0] << "," << actual[1] << "," << actual[2] << ") expected ("
                       << expected[0] << "," << expected[1] << "," << expected[2] << ")";
        }
        return ::testing::AssertionSuccess();
    }

    glm::ivec2 size{96, 128};
    // Declared before the display, so it is destroyed after it.
    Scene scene;
    std::unique_ptr<HeadlessDisplay> display;
    Camera* camera = nullptr;
    Light* light = nullptr;
    int pictures = 0;
};

}  // namespace atelier::testing
