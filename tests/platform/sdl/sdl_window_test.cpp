#include "platform/sdl/sdl_window.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "platform/headless/gl_driver_pin.h"
#include "platform/sdl/sdl_pointer_device.h"
#include "platform/sdl/sdl_window_display.h"

namespace atelier {
namespace {

// The tests run with SDL's offscreen video driver (set by CTest); where even that can't start, they skip.
class SdlWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pinGlDriverForLeakChecks();
        try {
            window_.emplace(SdlWindowOptions{.visible = false});
        } catch (const SdlError& error) {
            GTEST_SKIP() << "no SDL video here: " << error.what();
        }
    }

    static void pushButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    static void pushMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    std::optional<SdlWindow> window_;
};

using Rgb = std::array<int, 3>;

Rgb rgbAt(const PixelImage& image, int x, int yFromBottom) {
    const std::size_t i = (static_cast<std::size_t>(image.height - 1 - yFromBottom) * image.width + x) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

// What the window's back buffer holds at (x, y) from its bottom-left, bars included.
Rgb backBufferAt(int x, int y) {
    std::array<std::uint8_t, 4> pixel{};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return {pixel[0], pixel[1], pixel[2]};
}

TEST_F(SdlWindowTest, OpensPortraitAndClosesCleanly) {
    EXPECT_EQ(window_->drawableSize(), glm::ivec2(540, 960));
    EXPECT_EQ(window_->viewRect(), (ViewRect{0, 0, 540, 960}));
    EXPECT_TRUE(window_->pumpEvents());
    EXPECT_TRUE(window_->isOpen());
    window_->requestClose();
    EXPECT_FALSE(window_->pumpEvents());
    window_.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);  // nothing of SDL left running

    // And SDL starts again for the next window.
    SdlWindow again;
    EXPECT_TRUE(again.pumpEvents());
}

TEST_F(SdlWindowTest, QuitEventEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_FALSE(window_->pumpEvents());
    EXPECT_FALSE(window_->pumpEvents());  // stays closed
}

TEST_F(SdlWindowTest, DisplayDrawsIntoTheLetterboxedView) {
    SdlWindowDisplay display(*window_);
    DrawList list;
    list.add(0, 0, 100, 100, {1, 0, 0, 1});  // 75 x 75 px at 540 wide
    const Color background{0.2f, 0.4f, 0.6f, 1.0f};

    struct Case {
        glm::ivec2 windowSize;
        ViewRect view;
    };
    for (const Case& c : {Case{{540, 960}, {0, 0, 540, 960}}, Case{{1000, 960}, {230, 0, 540, 960}},
                          Case{{540, 1200}, {0, 120, 540, 960}}, Case{{360, 640}, {0, 0, 360, 640}}}) {
        window_->setSize(c.windowSize);
        window_->pumpEvents();
        ASSERT_EQ(window_->viewRect(), c.view) << c.windowSize.x << " x " << c.windowSize.y;
        EXPECT_EQ(display.viewSize(), glm::ivec2(c.view.width, c.view.height));

        display.drawFrame(background, list);
        const PixelImage image = display.readPixels();
        ASSERT_EQ(image.width, c.view.width);
        ASSERT_EQ(image.height, c.view.height);
        const int red = 100 * c.view.width / 720;
        EXPECT_EQ(rgbAt(image, red - 1, red - 1), (Rgb{255, 0, 0}));
        EXPECT_EQ(rgbAt(image, red, 0), (Rgb{51, 102, 153}));

        // The back buffer: the view where the letterbox says, black bars around it.
        EXPECT_EQ(backBufferAt(c.view.x + 1, c.view.y + 1), (Rgb{255, 0, 0}));
        // (The offscreen driver keeps the back buffer at the size the window opened with, so the probes stay
        // inside the first 540 x 960 pixels.)
        EXPECT_EQ(backBufferAt(c.view.x + red + 10, c.view.y + red + 10), (Rgb{51, 102, 153}));
        if (c.view.x > 0) {
            EXPECT_EQ(backBufferAt(c.view.x - 1, 5), (Rgb{0, 0, 0}));
        }
        if (c.view.y > 0) {
            EXPECT_EQ(backBufferAt(5, c.view.y - 1), (Rgb{0, 0, 0}));
        }
        display.present();
    }
}

TEST_F(SdlWindowTest, ASoftwareRendererShowsEachFrameDuringTheNextOne) {
    SdlWindowDisplay display(*window_);
    if (!display.showsFramesLate()) GTEST_SKIP() << "this GL shows each frame when it is presented";
    DrawList red;
    red.add(0, 0, 720, 1280, {1, 0, 0, 1});
    DrawList green;
    green.add(0, 0, 720, 1280, {0, 1, 0, 1});

    display.drawFrame(Color::black(), red);
    display.present();
    EXPECT_EQ(display.framesShown(), 0u) << "handed on, still drawing";
    EXPECT_EQ(rgbAt(display.readPixels(), 5, 5), (Rgb{255, 0, 0}));

    display.drawFrame(Color::black(), green);
    EXPECT_EQ(display.framesShown(), 1u) << "the red frame went up before the green one took the back buffer";
    EXPECT_EQ(backBufferAt(5, 5), (Rgb{0, 255, 0}));
    EXPECT_EQ(rgbAt(display.readPixels(), 5, 5), (Rgb{0, 255, 0}));
    display.present();
    display.drawFrame(Color::black(), red);
    display.present();
    EXPECT_EQ(display.framesShown(), 2u) << "one frame shown for each frame drawn after it";
}

TEST_F(SdlWindowTest, PointerReportsTheLeftButtonInViewPixels) {
    window_->setSize({1000, 960});  // view {230, 0, 540, 960}
    window_->pumpEvents();
    SdlPointerDevice pointer(*window_);

    // A click quicker than a frame: both edges in one frame, from the top-left window coordinates.
    pushButton(SDL_MOUSEBUTTONDOWN, 500, 100);
    pushButton(SDL_MOUSEBUTTONUP, 500, 100);
    window_->pumpEvents();
    pointer.refresh();
    EXPECT_TRUE(pointer.current().wentDown);
    EXPECT_TRUE(pointer.current().wentUp);
    EXPECT_FALSE(pointer.current().isDown);
    EXPECT_EQ(pointer.current().position, glm::vec2(270, 859));

    // Right button is not the finger; a drag over the left bar is clamped to the view's edge.
    pushButton(SDL_MOUSEBUTTONDOWN, 600, 600, SDL_BUTTON_RIGHT);
    window_->pumpEvents();
    pointer.refresh();
    EXPECT_FALSE(pointer.current().wentDown);
    EXPECT_FALSE(pointer.current().wentUp);

    pushButton(SDL_MOUSEBUTTONDOWN, 300, 959);
    pushMotion(10, 500);
    window_->pumpEvents();
    pointer.refresh();
    EXPECT_TRUE(pointer.current().wentDown);
    EXPECT_TRUE(pointer.current().isDown);
    EXPECT_EQ(pointer.current().position, glm::vec2(0, 459));

    window_->pumpEvents();
    pointer.refresh();  // nothing new: still held, no edges, same place
    EXPECT_FALSE(pointer.current().wentDown);
    EXPECT_TRUE(pointer.current().isDown);
    EXPECT_EQ(pointer.current().position, glm::vec2(0, 459));

    pushButton(SDL_MOUSEBUTTONUP, 900, 959);
    window_->pumpEvents();
    pointer.refresh();
    EXPECT_TRUE(pointer.current().wentUp);
    EXPECT_FALSE(pointer.current().isDown);
    EXPECT_EQ(pointer.current().position, glm::vec2(539, 0));
}

}  // namespace
}  // namespace atelier
