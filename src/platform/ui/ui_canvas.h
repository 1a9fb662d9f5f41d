#pragma once
#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/math/vector_math.h"
#include "platform/scene/object_ref.h"
#include "platform/ui/canvas_scaler.h"

namespace atelier {

class RectTransform;

// The UI root as it meets the screen. The root object is a rectangle the size of the canvas with its pivot
// in the middle; UI elements are objects below it, so they have world positions like any object. The UI
// camera looks straight at the root along +z from its local position, orthographically, so a world point
// maps to the screen by dropping its depth in the root's space.
class UICanvas {
  public:
    void attach(GameObject* root, GameObject* camera) {
        root_ = ObjectRef(root);
        camera_ = ObjectRef(camera);
    }
    void setScaling(const CanvasScaling& scaling) { scaling_ = scaling; }
    const CanvasScaling& scaling() const { return scaling_; }
    // Resizes the root to the canvas of this screen.
    void setScreenSize(glm::vec2 pixels);

    glm::vec2 screenSize() const { return screen_; }
    float scaleFactor() const { return canvasScaleFactor(scaling_, screen_); }
    // Canvas units, origin bottom-left.
    glm::vec2 size() const { return canvasSize(scaling_, screen_); }
    GameObject* root() const { return root_.get(); }

    glm::vec2 screenToCanvas(glm::vec2 pixels) const { return pixels / scaleFactor(); }
    glm::vec2 canvasToScreen(glm::vec2 canvas) const { return canvas * scaleFactor(); }
    // World space to canvas units (x, y; the depth in the root's space is dropped).
    glm::mat4 canvasFromWorld() const;
    glm::vec2 worldToCanvas(Vector3 world) const;
    // The UI camera's screen point of a world point.
    glm::vec2 worldToScreenPoint(Vector3 world) const { return canvasToScreen(worldToCanvas(world)); }
    // The world point on the canvas plane under a screen point.
    Vector3 screenToWorldPoint(glm::vec2 pixels) const;
    // A screen point in a rectangle's own space (relative to its pivot); none when the rectangle is
    // squashed flat (a zero scale) so that no point maps back.
    std::optional<glm::vec2> screenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                glm::vec2 pixels) const;
    std::optional<glm::vec2> canvasToLocal(const RectTransform& rect, glm::vec2 canvas) const;

  private:
    ObjectRef root_;
    ObjectRef camera_;
    CanvasScaling scaling_;
    glm::vec2 screen_{720.0f, 1280.0f};
};

}  // namespace atelier
