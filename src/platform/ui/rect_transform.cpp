/*
 * Computes an element's rectangle from its anchors and its parent's rectangle. A parent's change
 * is noticed only on demand: rect() and the anchored position methods first call sync(), which
 * shifts the Transform by the movement of the anchors' reference point. anchorOffset_ is the
 * reference already contained in the local position, so the two must change together.
 */
#include "platform/ui/rect_transform.h"

#include <glm/vec3.hpp>

#include "platform/scene/game_object.h"

namespace atelier {

RectTransform* RectTransform::parentRect() const {
    if (!isAttached()) return nullptr;
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().getComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::anchorReference(const UIRect& parent) const {
    const glm::vec2 anchorLow = parent.min + parent.size * anchorMin;
    const glm::vec2 anchorHigh = parent.min + parent.size * anchorMax;
    return anchorLow + (anchorHigh - anchorLow) * pivot;
}

void RectTransform::sync() const {
    if (!isAttached()) return;
    const RectTransform* parent = parentRect();
    const glm::vec2 reference = parent ? anchorReference(parent->rect()) : glm::vec2(0.0f);
    if (reference != anchorOffset_) {
        // Only the difference is added, so moves made directly on the Transform are kept.
        Vector3 local = transform().localPosition();
        local.x += reference.x - anchorOffset_.x;
        local.y += reference.y - anchorOffset_.y;
        transform().setLocalPosition(local);
        anchorOffset_ = reference;
    }
}

glm::vec2 RectTransform::anchoredPosition() const {
    sync();
    if (!isAttached()) return {0.0f, 0.0f};
    const Vector3 local = transform().localPosition();
    return glm::vec2(local.x, local.y) - anchorOffset_;
}

void RectTransform::setAnchoredPosition(glm::vec2 position) {
    sync();
    if (!isAttached()) return;
    Vector3 local = transform().localPosition();
    local.x = position.x + anchorOffset_.x;
    local.y = position.y + anchorOffset_.y;
    transform().setLocalPosition(local);
}

UIRect RectTransform::rect() const {
    sync();
    const RectTransform* parent = parentRect();
    const glm::vec2 parentSize = parent ? parent->rect().size : glm::vec2(0.0f);
    UIRect r;
    r.size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    r.min = -r.size * pivot;
    return r;
}

void RectTransform::setSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* parent = parentRect();
    const glm::vec2 parentSize = parent ? parent->rect().size : glm::vec2(0.0f);
    const int i = axis == 0 ? 0 : 1;
    // Solves the size formula of rect() for sizeDelta: in a parent 200 wide with anchors 0 and 1,
    // a size of 150 needs -50.
    sizeDelta[i] = size - parentSize[i] * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::stretchToParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 0.5f};
    sizeDelta = {0.0f, 0.0f};
    // Comes last because its sync() reads the anchors and pivot set above.
    setAnchoredPosition({0.0f, 0.0f});
}

void RectTransform::pin(glm::vec2 anchor, glm::vec2 size, glm::vec2 anchoredPos) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    setAnchoredPosition(anchoredPos);
}

void RectTransform::getWorldCorners(glm::vec3 out[4]) const {
    const UIRect r = rect();
    const glm::vec2 lo = r.min;
    const glm::vec2 hi = r.max();
    const glm::vec3 local[4] = {
        {lo.x, lo.y, 0.0f}, {hi.x, lo.y, 0.0f}, {hi.x, hi.y, 0.0f}, {lo.x, hi.y, 0.0f}};
    // Without an object there is no Transform to apply, and the corners stay in local space.
    for (int i = 0; i < 4; ++i) out[i] = isAttached() ? transform().transformPoint(local[i]) : local[i];
}

}  // namespace atelier
