#include "platform/gl/gl_display_renderers.h"

#include <array>
#include <memory>
#include <string>

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "platform/gl/gl_error.h"
#include "platform/gl/gl_overlay_renderer.h"
#include "platform/gl/gl_render_target.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/headless/egl_surfaceless_context.h"
#include "platform/headless/sdl_offscreen_context.h"
#include "platform/resources/log_capture.h"

namespace atelier {
namespace {

class GlDisplayRenderersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string eglError;
        std::string sdlError;
        context_ = EglSurfacelessContext::create(&eglError);
        if (!context_) context_ = SdlOffscreenContext::create(&sdlError);
        if (!context_) GTEST_SKIP() << "no GL context: " << eglError << "; " << sdlError;
        takeGlErrors();
    }

    std::unique_ptr<HeadlessGlContext> context_;
};

TEST_F(GlDisplayRenderersTest, TheSceneRendererIsMadeOnFirstUseAndKept) {
    GlDisplayRenderers renderers("test display");
    EXPECT_EQ(renderers.sceneIfMade(), nullptr) << "a display that never draws a scene makes no 3D renderer";
    GlSceneRenderer* scene = renderers.scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(renderers.scene(), scene);
    EXPECT_EQ(renderers.sceneIfMade(), scene);
}

TEST_F(GlDisplayRenderersTest, AFailureIsLoggedUnderTheDisplaysNameOnceInARow) {
    testing::LogCapture log;
    GlDisplayRenderers renderers("test display");
    for (const char* failure : {"shadow pass: GL_OUT_OF_MEMORY", "shadow pass: GL_OUT_OF_MEMORY",
                                "toon pass: GL_INVALID_OPERATION", "shadow pass: GL_OUT_OF_MEMORY"})
        renderers.report(GlError(failure));
    EXPECT_EQ(log.count("test display: shadow pass: GL_OUT_OF_MEMORY"), 2) << "again after another failure";
    EXPECT_EQ(log.count("test display: toon pass: GL_INVALID_OPERATION"), 1);
}

// The red, green and blue of a pixel, x from the left and y from the top.
std::array<int, 3> pixelAt(const PixelImage& image, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                           static_cast<std::size_t>(x)) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

TEST_F(GlDisplayRenderersTest, TheBackgroundShowsWhereNoCameraClears) {
    // The display's background is cleared only where the first screen camera leaves something of the
    // screen; a camera that clears all of it stands alone.
    struct Case {
        const char* what;
        bool camera;
        glm::vec4 rect;
        CameraClearFlags clear;
        std::array<int, 3> left, right;
    };
    const std::array<int, 3> red{255, 0, 0}, blue{0, 0, 255};
    const Case cases[] = {
        {"no camera", false, {0, 0, 1, 1}, CameraClearFlags::SolidColor, red, red},
        {"a camera over the whole screen", true, {0, 0, 1, 1}, CameraClearFlags::SolidColor, blue, blue},
        {"a camera over the left half", true, {0, 0, 0.5f, 1}, CameraClearFlags::SolidColor, blue, red},
        {"a camera that keeps the colour", true, {0, 0, 1, 1}, CameraClearFlags::Depth, red, red},
    };
    for (const Case& c : cases) {
        GlDisplayRenderers renderers("test display");
        GlRenderTarget target({64, 32});
        Scene scene;
        if (c.camera) {
            Camera& camera = scene.createObject("Camera").addComponent<Camera>();
            camera.backgroundColor = {0, 0, 1, 1};
            camera.clearFlags = c.clear;
            camera.rect = c.rect;
        }
        for (int frame = 0; frame < 2; ++frame) {  // the second frame starts from the first one's picture
            target.bind();
            renderers.drawScene(scene, target, Color{1, 0, 0, 1});
        }
        const PixelImage image = target.readPixels();
        EXPECT_EQ(pixelAt(image, 8, 16), c.left) << c.what;
        EXPECT_EQ(pixelAt(image, 56, 16), c.right) << c.what;
    }
}

TEST_F(GlDisplayRenderersTest, AScaledSceneIsDrawnSmallerAndCoversTheWholeTarget) {
    // A camera over the left half on a red background, drawn at each scale over a target first painted
    // green: wherever the picture is sampled it is the scene's, stretched over all of the target.
    const std::array<int, 3> red{255, 0, 0}, blue{0, 0, 255};
    Scene scene;
    Camera& camera = scene.createObject("Camera").addComponent<Camera>();
    camera.backgroundColor = {0, 0, 1, 1};
    camera.rect = {0, 0, 0.5f, 1};
    for (float scale : {1.0f, 0.9f, 0.7f, 0.5f}) {
        GlDisplayRenderers renderers("test display");
        GlRenderTarget target({64, 32});
        target.bind();
        renderers.overlay().clear(Color{0, 1, 0, 1});
        renderers.drawScene(scene, target, Color{1, 0, 0, 1}, scale);
        const PixelImage image = target.readPixels();
        ASSERT_EQ(image.width, 64);
        for (int y : {0, 16, 31}) {
            EXPECT_EQ(pixelAt(image, 0, y), blue) << "scale " << scale << ", row " << y;
            EXPECT_EQ(pixelAt(image, 24, y), blue) << "scale " << scale << ", row " << y;
            EXPECT_EQ(pixelAt(image, 40, y), red) << "scale " << scale << ", row " << y;
            EXPECT_EQ(pixelAt(image, 63, y), red) << "scale " << scale << ", row " << y;
        }
        EXPECT_TRUE(takeGlErrors().empty()) << "scale " << scale;
    }
}

TEST_F(GlDisplayRenderersTest, AtFullScaleTheSceneIsDrawnStraightIntoItsTarget) {
    // The same picture as without a scale, and the stretch leaves the target bound for the overlay.
    Scene scene;
    Camera& camera = scene.createObject("Camera").addComponent<Camera>();
    camera.rect = {0.25f, 0, 0.5f, 1};
    GlDisplayRenderers renderers("test display");
    GlRenderTarget plain({64, 32});
    GlRenderTarget full({64, 32});
    GlRenderTarget smaller({64, 32});
    plain.bind();
    renderers.drawScene(scene, plain, Color{1, 0, 0, 1});
    full.bind();
    renderers.drawScene(scene, full, Color{1, 0, 0, 1}, 1.0f);
    EXPECT_EQ(full.readPixels().rgba, plain.readPixels().rgba);
    renderers.drawScene(scene, smaller, Color{1, 0, 0, 1}, 0.8f);
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(static_cast<unsigned>(bound), smaller.framebuffer());
}

}  // namespace
}  // namespace atelier
