#include "platform/gl/gl_display_renderers.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/gl/gl_error.h"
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

}  // namespace
}  // namespace atelier
