#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/view_rect.h"

namespace atelier {

// SDL video, the window or its GL context could not be made. The message carries SDL's reason.
class SdlError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What the left mouse button (the player's finger) did, in pixels of the game's view, origin bottom-left.
struct WindowPointerEvent {
    enum class Kind { Down, Up, Move };
    Kind kind = Kind::Move;
    glm::vec2 position{0.0f, 0.0f};
};

class WindowPointerListener {
  public:
    virtual ~WindowPointerListener() = default;
    virtual void onPointerEvent(const WindowPointerEvent& event) = 0;
};

struct SdlWindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "Atelier";
    bool visible = true;
    bool vsync = true;
};

// The player's window: portrait, resizable, with an OpenGL 3.3 core context and a letter-boxed 9:16 game view
// (black bars fill the rest). Only one thread may use it: the one that made it.
class SdlWindow {
  public:
    // Throws SdlError when SDL video, the window or a 3.3 core context can't be had.
    explicit SdlWindow(const SdlWindowOptions& options = {});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles everything that happened since the last call: closing, resizing, the mouse (passed on to the
    // pointer listeners). False once the player has closed the window or the program was asked to quit.
    bool pumpEvents();
    // Closes the game as if the player had closed the window: pumpEvents() returns false from now on.
    void requestClose();
    bool isOpen() const;

    // Resizes the window (in window points), as dragging its border would.
    void setSize(glm::ivec2 size);

    void makeCurrent();
    void swap();
    bool vsyncEnabled() const;

    // The size of the window's back buffer in pixels (larger than the window's size on a high-DPI screen).
    glm::ivec2 drawableSize() const;
    // Where the game's view sits in the back buffer, from its bottom-left corner.
    ViewRect viewRect() const;

    // Listeners must stay alive until removed.
    void addPointerListener(WindowPointerListener* listener);
    void removePointerListener(WindowPointerListener* listener);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace atelier
