/*
 * Converts points between screen pixels, canvas units, world space and a rectangle's own space.
 * Conversions from the world go through canvasFromWorld, and canvasToLocal inverts that mapping
 * combined with the element's own transform. The results depend on the last screen size, the
 * scaling and the camera's present local position, so none of them should be kept across a change
 * of these.
 */
#include "platform/ui/ui_canvas.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace atelier {

void UICanvas::setScreenSize(glm::vec2 pixels) {
    // A size with a zero or negative side, as a minimised window may report, keeps the last good
    // one. The root is still resized, which also picks up changed scaling.
    if (pixels.x > 0.0f && pixels.y > 0.0f) screen_ = pixels;
    if (GameObject* root = root_.get())
        if (auto* rect = root->getComponent<RectTransform>()) {
            rect->setRootSize(size());
            rect->pivot = {0.5f, 0.5f};
        }
}

glm::mat4 UICanvas::canvasFromWorld() const {
    GameObject* root = root_.get();
    if (!root) return glm::mat4(1.0f);
    // Root space has its origin at the canvas centre; the camera may sit off-centre.
    glm::vec2 camera(0.0f);
    if (GameObject* cam = camera_.get()) {
        const Vector3 local = cam->transform().localPosition();
        camera = {local.x, local.y};
    }
    const glm::vec2 half = size() * 0.5f;
    // Moves the origin from the root's centre to the canvas's bottom-left corner: on a 720 by 1280
    // canvas with the camera at (10, 0), root point (0, 0) lands at (350, 640).
    const glm::mat4 shift = glm::translate(glm::mat4(1.0f), glm::vec3(half - camera, 0.0f));
    return shift * root->transform().worldToLocalMatrix();
}

glm::vec2 UICanvas::worldToCanvas(Vector3 world) const {
    const glm::vec4 p = canvasFromWorld() * glm::vec4(world, 1.0f);
    return {p.x, p.y};
}

Vector3 UICanvas::screenToWorldPoint(glm::vec2 pixels) const {
    GameObject* root = root_.get();
    const glm::vec2 canvas = screenToCanvas(pixels);
    glm::vec2 camera(0.0f);
    if (GameObject* cam = camera_.get()) {
        const Vector3 local = cam->transform().localPosition();
        camera = {local.x, local.y};
    }
    // Undoes the shift of canvasFromWorld: canvas (350, 640) with the camera at x = 10 gives 350 -
    // 360 + 10 = 0. Both must treat the camera alike, or points would not map back.
    const glm::vec2 local = canvas - size() * 0.5f + camera;
    const Vector3 point(local.x, local.y, 0.0f);
    return root ? root->transform().transformPoint(point) : point;
}

std::optional<glm::vec2> UICanvas::canvasToLocal(const RectTransform& rect, glm::vec2 canvas) const {
    if (!rect.isAttached()) return std::nullopt;
    const glm::mat4 m = canvasFromWorld() * rect.transform().localToWorldMatrix();
    // The element's plane z = 0 seen straight on: invert the 2D part of the mapping.
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    const float det = a * d - b * c;
    // Written as a negated comparison so that a NaN determinant is refused as well.
    if (!(std::fabs(det) > 1e-12f)) return std::nullopt;
    const glm::vec2 p = canvas - glm::vec2(m[3][0], m[3][1]);
    return glm::vec2((d * p.x - b * p.y) / det, (-c * p.x + a * p.y) / det);
}

std::optional<glm::vec2> UICanvas::screenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                      glm::vec2 pixels) const {
    return canvasToLocal(rect, screenToCanvas(pixels));
}

}  // namespace atelier
