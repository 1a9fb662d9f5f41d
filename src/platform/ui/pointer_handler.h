#pragma once
#include <glm/vec2.hpp>

namespace atelier {

// A press as the UI sees it: the finger on the screen (pixels, origin bottom-left) and on the canvas.
struct UIPointerEvent {
    glm::vec2 screenPosition{0.0f, 0.0f};
    glm::vec2 canvasPosition{0.0f, 0.0f};
    // In the handler's own rectangle space (relative to its pivot), when it has a rectangle.
    glm::vec2 localPosition{0.0f, 0.0f};
    bool hasLocalPosition = false;
};

// Mixed into components that take presses (buttons, sliders, game-specific widgets). Touch routing finds the
// front-most element that catches touches under the finger and gives the press to the nearest handler on it
// or above it; the release clicks when the finger is still over the same handler.
class UIPointerHandler {
  public:
    virtual ~UIPointerHandler() = default;
    // Whether presses do anything now (canvas groups above are taken into account by the router).
    virtual bool handlerInteractable() const { return true; }
    virtual void onPointerDown(const UIPointerEvent&) {}
    virtual void onDrag(const UIPointerEvent&) {}
    virtual void onPointerUp(const UIPointerEvent&) {}
    virtual void onPointerClick(const UIPointerEvent&) {}
};

}  // namespace atelier
