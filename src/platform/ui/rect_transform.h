#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/component.h"

namespace atelier {

// A rectangle in canvas units, given by its lower-left corner and its size.
struct UIRect {
    glm::vec2 min{0.0f, 0.0f};
    glm::vec2 size{0.0f, 0.0f};

    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    bool contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= max().x && p.y <= max().y;
    }
    bool operator==(const UIRect&) const = default;
};

// The layout of a UI element inside its parent's rectangle. Anchors are fractions of the parent's rectangle
// (min = max pins a point, min < max stretches); the pivot is the point of the element's own rectangle that
// sits at its position. The element's size is the anchors' span of the parent plus sizeDelta.
//
// The object's Transform holds the element's place: its local position is the pivot relative to the parent's
// pivot, in canvas units, so moves, rotations and scales of the Transform (tweens included) move the element,
// and world positions of UI elements mean what they do for any object. The anchored position is the pivot
// relative to the anchors' reference point; when the parent's rectangle changes (another screen size), the
// local position follows so that the anchored position stays.
class RectTransform : public ComponentOf<RectTransform> {
  public:
    using KindAs = RectTransform;
    ComponentKind componentKind() const override { return componentKindOf<RectTransform>(); }
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    glm::vec2 anchoredPosition() const;
    void setAnchoredPosition(glm::vec2 position);
    // The element's rectangle in its own space, relative to its pivot (Unity's rect).
    UIRect rect() const;
    glm::vec2 size() const { return rect().size; }
    // Sets the size along one axis by changing sizeDelta, whatever the anchors.
    void setSizeWithCurrentAnchors(int axis, float size);
    void setSize(glm::vec2 size) {
        setSizeWithCurrentAnchors(0, size.x);
        setSizeWithCurrentAnchors(1, size.y);
    }

    // Stretches over the whole parent (anchors 0..1, no size delta, centred pivot, at the anchors).
    void stretchToParent();
    // Pins to one point of the parent with a fixed size.
    void pin(glm::vec2 anchor, glm::vec2 size, glm::vec2 anchoredPos = {0.0f, 0.0f});

    // The parent's RectTransform, if the parent has one.
    RectTransform* parentRect() const;

    // For a root of the canvas: its rectangle is given rather than taken from a parent.
    void setRootSize(glm::vec2 size) {
        anchorMin = anchorMax = {0.0f, 0.0f};
        sizeDelta = size;
    }

    // The four corners of rect() in world space (bottom-left, bottom-right, top-right, top-left).
    void getWorldCorners(glm::vec3 out[4]) const;

  private:
    friend class UILayoutSignature;  // the layout watch compares the whole state, this offset included

    // Follows the parent: moves the local position by any change of the anchors' reference point.
    void sync() const;
    glm::vec2 anchorReference(const UIRect& parentRect) const;

    mutable glm::vec2 anchorOffset_{0.0f, 0.0f};
};

}  // namespace atelier
