/*
 * Draws small scenes through GlDisplayRenderers into offscreen targets and checks single pixels,
 * logged failures and the moment a queued callback runs. Each test gets a GL context from the
 * fixture, makes its own renderers and targets, draws, then reads the picture back. Backgrounds,
 * cameras and earlier paint get distinct pure colours, so a sampled pixel tells which of them
 * produced it. A target is usually bound and painted before drawScene, so that leftovers of the
 * old picture would show.
 */
#include "platform/gl/gl_display_renderers.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "platform/gl/gl_error.h"
#include "platform/gl/gl_overlay_renderer.h"
#include "platform/gl/gl_render_target.h"
#include "platform/gl/gl_scene_renderer.h"
#include "platform/render/light.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/headless/egl_surfaceless_context.h"
#include "platform/headless/sdl_offscreen_context.h"
#include "platform/resources/log_capture.h"

namespace atelier {
namespace {

// Tries a surfaceless EGL context first and an SDL offscreen one second; with neither, the test is
// skipped and both reasons are printed. The context is a fixture member, so it outlives the
// renderers and targets that are locals of a test body and need it while they are destroyed.
class GlDisplayRenderersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string eglError;
        std::string sdlError;
        context_ = EglSurfacelessContext::create(&eglError);
        if (!context_) context_ = SdlOffscreenContext::create(&sdlError);
        if (!context_) GTEST_SKIP() << "no GL context: " << eglError << "; " << sdlError;
        // Drops errors left over from making the context, so that a later takeGlErrors reports
        // only what the test itself caused.
        takeGlErrors();
    }

    std::unique_ptr<HeadlessGlContext> context_;
};

TEST_F(GlDisplayRenderersTest, TheSceneRendererIsMadeOnFirstUseAndKept) {
    GlDisplayRenderers renderers("test display");
    // Must come before the first scene() call, which makes the renderer that sceneIfMade() then
    // returns.
    EXPECT_EQ(renderers.sceneIfMade(), nullptr) << "a display that never draws a scene makes no 3D renderer";
    GlSceneRenderer* scene = renderers.scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(renderers.scene(), scene);
    EXPECT_EQ(renderers.sceneIfMade(), scene);
}

TEST_F(GlDisplayRenderersTest, AFailureIsLoggedUnderTheDisplaysNameOnceInARow) {
    testing::LogCapture log;
    GlDisplayRenderers renderers("test display");
    // Only a repeat of the failure just before it is dropped: the 1st report is logged, the 2nd is
    // not, the 3rd differs and is logged, and the 4th is logged because the toon failure came
    // between. That gives two shadow lines and one toon line.
    for (const char* failure : {"shadow pass: GL_OUT_OF_MEMORY", "shadow pass: GL_OUT_OF_MEMORY",
                                "toon pass: GL_INVALID_OPERATION", "shadow pass: GL_OUT_OF_MEMORY"})
        renderers.report(GlError(failure));
    EXPECT_EQ(log.count("test display: shadow pass: GL_OUT_OF_MEMORY"), 2) << "again after another failure";
    EXPECT_EQ(log.count("test display: toon pass: GL_INVALID_OPERATION"), 1);
}

// The red, green and blue of a pixel, x from the left and y from the top.
std::array<int, 3> pixelAt(const PixelImage& image, int x, int y) {
    // Four bytes a pixel, rows from the top without padding: in a 64 wide image (56, 16) starts at
    // byte (16 * 64 + 56) * 4 = 4320.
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
        // Fractions of the target as x, y, width, height: a width of 0.5 on the 64 pixel target
        // covers columns 0 to 31.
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
        // New renderers and a new target for each case, so that no picture or kept state carries
        // over from the case before.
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
        // Column 8 lies in the left half and column 56 in the right, both well away from the
        // border at 32.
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
        // Green is in neither the scene nor its background, so a pixel the stretched picture fails
        // to cover matches neither expected colour.
        renderers.overlay().clear(Color{0, 1, 0, 1});
        renderers.drawScene(scene, target, Color{1, 0, 0, 1}, scale);
        const PixelImage image = target.readPixels();
        ASSERT_EQ(image.width, 64);
        // The first and last rows and columns are sampled because a picture stretched one pixel
        // short would miss them. Columns 24 and 40 stay 8 pixels from the border at 32, wider than
        // any blending there: at scale 0.5 one drawn pixel becomes only two.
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
    // Covers columns 16 to 47, so the compared pictures hold both the camera's colour and the red
    // on either side.
    camera.rect = {0.25f, 0, 0.5f, 1};
    GlDisplayRenderers renderers("test display");
    GlRenderTarget plain({64, 32});
    GlRenderTarget full({64, 32});
    GlRenderTarget smaller({64, 32});
    plain.bind();
    renderers.drawScene(scene, plain, Color{1, 0, 0, 1});
    full.bind();
    renderers.drawScene(scene, full, Color{1, 0, 0, 1}, 1.0f);
    // Compares every byte, so even a slight blur from an extra copy at full scale would fail.
    EXPECT_EQ(full.readPixels().rgba, plain.readPixels().rgba);
    // This target is not bound by the test, so the binding read below can only come from
    // drawScene.
    renderers.drawScene(scene, smaller, Color{1, 0, 0, 1}, 0.8f);
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(static_cast<unsigned>(bound), smaller.framebuffer());
}

// What `target` holds at (x, y) from the bottom-left, read in the middle of a frame.
std::array<int, 3> targetPixel(const GlRenderTarget& target, int x, int y) {
    std::array<std::uint8_t, 4> pixel{};
    // Changes the read binding alone; the draw binding stays as it was, so the frame in progress
    // can go on drawing after the read.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return {pixel[0], pixel[1], pixel[2]};
}

TEST_F(GlDisplayRenderersTest, TheWorkAfterTheScreensShadowsRunsOnceBeforeTheScreenIsDrawn) {
    // The window shows its last frame from here: after the photo cameras, before anything of the new
    // frame is on the screen, once a frame, with or without a light; a frame without a screen camera
    // leaves it for the next.
    const std::array<int, 3> green{0, 255, 0}, blue{0, 0, 255};
    for (bool withLight : {true, false}) {
        GlDisplayRenderers renderers("test display");
        // The callback is set on this renderer before the first frame, which works because
        // drawScene uses the same kept one.
        GlSceneRenderer* renderer = renderers.scene();
        ASSERT_NE(renderer, nullptr);
        Scene scene;
        Camera& screen = scene.createObject("Camera").addComponent<Camera>();
        screen.backgroundColor = {0, 0, 1, 1};
        screen.transform().setPosition({0, 0, -5});
        Camera& photo = scene.createObject("Photo").addComponent<Camera>();
        photo.backgroundColor = {1, 1, 0, 1};
        // A target texture makes this a photo camera: it draws into the texture and does not count
        // as a screen camera.
        photo.targetTexture = std::make_shared<RenderTexture>(16, 16);
        photo.transform().setPosition({0, 0, -5});
        GameObject& card = scene.createObject("Card");
        auto material = std::make_shared<Material>("Toon");
        card.addComponent<MeshRenderer>(meshes::box({1, 1, 1}), material);
        if (withLight) {
            GameObject& sun = scene.createObject("Sun");
            sun.transform().setEulerAngles({50, 30, 0});
            sun.addComponent<Light>().shadows = LightShadows::Soft;
        }
        GlRenderTarget target({32, 32});
        target.bind();
        // Marks the screen as untouched: the callback must still find this green, and the finished
        // frame must show the camera's blue instead.
        renderers.overlay().clear(Color{0, 1, 0, 1});

        int runs = 0;
        std::array<int, 3> screenThen{};
        std::optional<PixelImage> photoThen;
        // Captures locals by reference, so it has to run, or be dropped, before this loop pass
        // ends. It only records what it sees; the checks come after drawScene.
        renderer->setOnScreenShadowsQueued([&] {
            ++runs;
            screenThen = targetPixel(target, 1, 1);
            photoThen = renderer->readRenderTexture(*photo.targetTexture);
        });
        renderers.drawScene(scene, target);
        EXPECT_EQ(runs, 1) << "light " << withLight;
        EXPECT_EQ(screenThen, green) << "the screen is untouched yet, light " << withLight;
        ASSERT_TRUE(photoThen.has_value()) << "the photo camera drew first, light " << withLight;
        // Full red without blue is the photo camera's yellow background, so its texture was
        // already drawn when the callback ran.
        EXPECT_EQ(photoThen->rgba[0], 255);
        EXPECT_EQ(photoThen->rgba[2], 0);
        EXPECT_EQ(pixelAt(target.readPixels(), 1, 1), blue);
        // Nothing is queued again before this frame, so a second run would mean that the callback
        // was kept after its first.
        renderers.drawScene(scene, target);
        EXPECT_EQ(runs, 1) << "once, not every frame";

        // Switches off only the screen camera; the photo camera is still active, and its drawing
        // alone must not release the callback.
        screen.gameObject().setActive(false);
        renderer->setOnScreenShadowsQueued([&] { ++runs; });
        renderers.drawScene(scene, target);
        EXPECT_EQ(runs, 1) << "no screen camera: still waiting";
        screen.gameObject().setActive(true);
        renderers.drawScene(scene, target);
        EXPECT_EQ(runs, 2) << "the next frame with one runs it";
        EXPECT_TRUE(takeGlErrors().empty());
    }
}

}  // namespace
}  // namespace atelier
