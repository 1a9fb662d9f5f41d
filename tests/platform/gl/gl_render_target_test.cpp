/*
 * Checks that GlRenderTarget reads back, copies and refuses sizes as expected, and that
 * takeGlErrors and checkGl report GL's error flags. The picture tests bind a target, paint it with
 * the overlay renderer and compare exact pixels from readPixels. GL counts rows from the bottom
 * while the image read back starts at the top, so expected rows are converted between the two. The
 * fixture supplies the context and starts each test with no pending error.
 */
#include "platform/gl/gl_render_target.h"

#include <array>
#include <memory>
#include <string>

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "platform/gl/gl_error.h"
#include "platform/gl/gl_overlay_renderer.h"
#include "platform/headless/egl_surfaceless_context.h"
#include "platform/headless/sdl_offscreen_context.h"

namespace atelier {
namespace {

class GlRenderTargetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string eglError;
        std::string sdlError;
        context_ = EglSurfacelessContext::create(&eglError);
        if (!context_) context_ = SdlOffscreenContext::create(&sdlError);
        if (!context_) GTEST_SKIP() << "no GL context: " << eglError << "; " << sdlError;
        takeGlErrors();
    }

    static std::array<int, 4> rgbaAt(const PixelImage& image, int x, int yFromTop) {
        const std::size_t i = (static_cast<std::size_t>(yFromTop) * image.width + x) * 4;
        return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
    }

    std::unique_ptr<HeadlessGlContext> context_;
};

TEST_F(GlRenderTargetTest, ReadBackIsTopDownAtAnOddSize) {
    GlRenderTarget target({37, 23});  // odd width: rows are not 4-byte aligned
    GlOverlayRenderer renderer;
    target.bind();
    renderer.clear({0, 0, 1, 1});
    DrawList list;
    list.add(0, 0, 720, 100, {1, 0, 0, 1});  // 37/720 px per unit: the bottom 5.1 rows
    renderer.draw(list, target.size());

    const PixelImage image = target.readPixels();
    ASSERT_EQ(image.width, 37);
    ASSERT_EQ(image.height, 23);
    // An exact size shows that the rows are packed without padding, which the index in rgbaAt
    // relies on.
    ASSERT_EQ(image.rgba.size(), 37u * 23u * 4u);
    EXPECT_EQ(rgbaAt(image, 36, 22),
              (std::array<int, 4>{255, 0, 0, 255}));                        // last row = bottom of the screen
    // The red reaches 100 * 37 / 720 = 5.14 pixels up. Row 18 has its centre at 4.5 and is
    // covered; row 17 has its centre at 5.5 and stays blue.
    EXPECT_EQ(rgbaAt(image, 0, 18), (std::array<int, 4>{255, 0, 0, 255}));  // 5th row from the bottom
    EXPECT_EQ(rgbaAt(image, 0, 17), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(rgbaAt(image, 20, 0), (std::array<int, 4>{0, 0, 255, 255}));
}

TEST_F(GlRenderTargetTest, BlitPlacesThePictureAtTheOffset) {
    GlRenderTarget small({8, 6});
    GlRenderTarget large({20, 20});
    GlOverlayRenderer renderer;
    // clear paints whichever target is bound, so each bind has to come right before its own clear.
    large.bind();
    renderer.clear({0, 0, 0, 1});
    small.bind();
    renderer.clear({0, 1, 0, 1});
    small.blitTo(large.framebuffer(), 5, 3);  // bottom-left corner at (5, 3) from the bottom

    const PixelImage image = large.readPixels();
    const auto green = std::array<int, 4>{0, 255, 0, 255};
    const auto black = std::array<int, 4>{0, 0, 0, 255};
    // The 8 x 6 picture fills columns 5 to 12 and rows 3 to 8 from the bottom; 19 - y turns such a
    // row into one from the top. Two opposite corners must be green, and the pixels just past the
    // left, right, top and bottom edges must still be black.
    EXPECT_EQ(rgbaAt(image, 5, 19 - 3), green);
    EXPECT_EQ(rgbaAt(image, 12, 19 - 8), green);
    EXPECT_EQ(rgbaAt(image, 4, 19 - 3), black);
    EXPECT_EQ(rgbaAt(image, 13, 19 - 3), black);
    EXPECT_EQ(rgbaAt(image, 5, 19 - 9), black);
    EXPECT_EQ(rgbaAt(image, 5, 19 - 2), black);
}

TEST_F(GlRenderTargetTest, UnusableSizesAreClearErrors) {
    struct Case {
        glm::ivec2 size;
        const char* mentions;
    };
    for (const Case& c :
         {Case{{0, 10}, "0 x 10: the size is empty"}, Case{{10, -3}, "empty"}, Case{{1 << 20, 4}, "limit"}}) {
        try {
            GlRenderTarget target(c.size);
            // Reached only when the constructor did not throw.
            ADD_FAILURE() << "no error for " << c.size.x << " x " << c.size.y;
        } catch (const GlError& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(takeGlErrors(), "");  // a refused target leaves no error behind for the next caller
}

TEST_F(GlRenderTargetTest, ErrorFlagsAreNamedAndCleared) {
    glBindTexture(0x1234, 0);  // not a texture target
    EXPECT_EQ(takeGlErrors(), "GL_INVALID_ENUM");
    // Empty now, because the first call cleared the flag as it read it; the error has to be raised
    // again for checkGl below.
    EXPECT_EQ(takeGlErrors(), "");

    glBindTexture(0x1234, 0);
    try {
        checkGl("binding the hat texture");
        ADD_FAILURE() << "checkGl let the error pass";
    } catch (const GlError& error) {
        // The message is the caller's text, a colon and the flag's name.
        EXPECT_STREQ(error.what(), "binding the hat texture: GL_INVALID_ENUM");
    }
    // Passes only if the throwing checkGl also cleared the flag; otherwise the old error would be
    // blamed on this call.
    EXPECT_NO_THROW(checkGl("nothing wrong"));
}

}  // namespace
}  // namespace atelier
