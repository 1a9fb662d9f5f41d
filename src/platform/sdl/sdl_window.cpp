/*
 * Owns the SDL window and its OpenGL context, and turns SDL's events into pointer events in view
 * coordinates. The constructor builds up video, window and context in that order, and Impl's
 * destructor takes down whatever was reached. After that pumpEvents drives everything: it drains
 * SDL's queue through handle, which updates the open flag or converts a mouse position with toView
 * and passes it to the listeners with emit. Sizes are asked of SDL on each call, so a resize needs
 * no bookkeeping here.
 */
#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>

namespace atelier {

struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;
    // Goes from true to false once and is never set back.
    bool open = true;
    bool vsync = false;
    // Tracks the button as the window's events report it, so that losing focus sends a release
    // only when a press is pending.
    bool fingerDown = false;
    std::vector<WindowPointerListener*> listeners;

    // The context is released and deleted while its window still exists, and video stops last.
    ~Impl() {
        if (context) {
            SDL_GL_MakeCurrent(window, nullptr);
            SDL_GL_DeleteContext(context);
        }
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
        }
    }

    // Id 0 means SDL tied the event to no window; such events are accepted.
    bool ours(Uint32 windowId) const { return windowId == 0 || windowId == SDL_GetWindowID(window); }

    glm::vec2 toView(int x, int y) const {
        int windowWidth = 0;
        int windowHeight = 0;
        int drawableWidth = 0;
        int drawableHeight = 0;
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
        // Mouse positions come in window points; the view is laid out in back-buffer pixels.
        const float scaleX = windowWidth > 0 ? static_cast<float>(drawableWidth) / windowWidth : 1.0f;
        // In a 540 x 960 window with a 1080 x 1920 back buffer both scales are 2, so the mouse at
        // (270, 480) becomes (540, 960). A window side of 0 falls back to 1 instead of dividing by
        // zero.
        const float scaleY = windowHeight > 0 ? static_cast<float>(drawableHeight) / windowHeight : 1.0f;
        return viewPointFromWindow(letterbox(drawableWidth, drawableHeight), drawableHeight,
                                   {static_cast<float>(x) * scaleX, static_cast<float>(y) * scaleY});
    }

    void emit(WindowPointerEvent::Kind kind, glm::vec2 position) {
        const WindowPointerEvent event{kind, position};
        // A copy, so that a listener may remove itself while being told.
        const std::vector<WindowPointerListener*> current = listeners;
        // Each listener is looked up again in the live list, so one that an earlier listener
        // removed is skipped and not called through a stale pointer. One added during the event
        // first hears the next event.
        for (WindowPointerListener* listener : current) {
            if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) {
                listener->onPointerEvent(event);
            }
        }
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (!ours(event.window.windowID)) break;
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                // A finger can't stay down on a window that lost focus: the release would never arrive.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && fingerDown) {
                    // Cleared before the listeners are told. If the real release does arrive later
                    // it is sent as a second Up, which SdlPointerDevice ignores because its button
                    // is already up.
                    fingerDown = false;
                    int x = 0;
                    int y = 0;
                    // Focus events carry no position, so the release is placed where SDL last knew
                    // the mouse to be.
                    SDL_GetMouseState(&x, &y);
                    emit(WindowPointerEvent::Kind::Up, toView(x, y));
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (!ours(event.button.windowID) || event.button.button != SDL_BUTTON_LEFT) break;
                fingerDown = true;
                emit(WindowPointerEvent::Kind::Down, toView(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (!ours(event.button.windowID) || event.button.button != SDL_BUTTON_LEFT) break;
                fingerDown = false;
                emit(WindowPointerEvent::Kind::Up, toView(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (!ours(event.motion.windowID)) break;
                emit(WindowPointerEvent::Kind::Move, toView(event.motion.x, event.motion.y));
                break;
            default:
                break;
        }
    }
};

// A throw from here on skips ~SdlWindow but still destroys impl_, which is complete by then, so
// nothing already started is left behind.
SdlWindow::SdlWindow(const SdlWindowOptions& options) : impl_(std::make_unique<Impl>()) {
    if (options.width <= 0 || options.height <= 0) {
        throw SdlError("window size " + std::to_string(options.width) + " x " +
                       std::to_string(options.height) + " is empty");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw SdlError(std::string("SDL video failed to start: ") + SDL_GetError());
    impl_->videoStarted = true;

    // These attributes are global to SDL and are read when the window and context are created, so
    // they are reset and set before both.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (!impl_->window) throw SdlError(std::string("the window could not be opened: ") + SDL_GetError());
    // The smallest size has the view's own 9:16 shape.
    SDL_SetWindowMinimumSize(impl_->window, 90, 160);

    impl_->context = SDL_GL_CreateContext(impl_->window);
    if (!impl_->context) {
        throw SdlError(std::string("no OpenGL 3.3 core context for the window: ") + SDL_GetError());
    }
    if (SDL_GL_MakeCurrent(impl_->window, impl_->context) != 0) {
        throw SdlError(std::string("the window's GL context can't be made current: ") + SDL_GetError());
    }
    // The version is ten times the major number plus the minor, so 3.2 reads as 32 and is refused.
    // The query needs a current context, as do the swap interval calls below.
    if (epoxy_gl_version() < 33) {
        throw SdlError("the window's GL context is version " + std::to_string(epoxy_gl_version() / 10) + "." +
                       std::to_string(epoxy_gl_version() % 10) + "; the game needs 3.3");
    }

    if (options.vsync) {
        // Adaptive sync first (tears rather than stalls on a late frame), then plain sync.
        impl_->vsync = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    }
    // Set explicitly, since a driver's default interval may be something other than 0.
    if (!impl_->vsync) SDL_GL_SetSwapInterval(0);
}

SdlWindow::~SdlWindow() = default;

// The whole queue is drained even after a close event, so listeners still get the pointer events
// behind it.
bool SdlWindow::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) impl_->handle(event);
    return impl_->open;
}

void SdlWindow::requestClose() {
    impl_->open = false;
}

bool SdlWindow::isOpen() const {
    return impl_->open;
}

void SdlWindow::setSize(glm::ivec2 size) {
    // A size with a zero or negative side is ignored and the window stays as it is.
    if (size.x > 0 && size.y > 0) SDL_SetWindowSize(impl_->window, size.x, size.y);
}

void SdlWindow::makeCurrent() {
    // Skips the switch when this context is already current on the calling thread, which makes it
    // cheap to call before each piece of GL work.
    if (SDL_GL_GetCurrentContext() != impl_->context) SDL_GL_MakeCurrent(impl_->window, impl_->context);
}

void SdlWindow::swap() {
    // With vsync on this can block until the screen's next refresh.
    SDL_GL_SwapWindow(impl_->window);
}

bool SdlWindow::vsyncEnabled() const {
    // Tells what the driver granted, which can be false although the options asked for vsync.
    return impl_->vsync;
}

glm::ivec2 SdlWindow::drawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(impl_->window, &width, &height);
    return {width, height};
}

ViewRect SdlWindow::viewRect() const {
    const glm::ivec2 size = drawableSize();
    return letterbox(size.x, size.y);
}

void SdlWindow::addPointerListener(WindowPointerListener* listener) {
    // Null and repeated listeners are ignored, so each is told once per event and one removal is
    // enough.
    if (listener &&
        std::find(impl_->listeners.begin(), impl_->listeners.end(), listener) == impl_->listeners.end()) {
        impl_->listeners.push_back(listener);
    }
}

void SdlWindow::removePointerListener(WindowPointerListener* listener) {
    // Removing a listener that isn't in the list does nothing.
    std::erase(impl_->listeners, listener);
}

}  // namespace atelier
