#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/component.h"
#include "platform/text/text_layout.h"

namespace atelier {

// Lines up the active children from left to right with padding and spacing, aligned inside the rectangle.
// Children are sized to what they prefer when the group controls their size. It acts only while enabled,
// so screens can switch it on to arrange a row once and off again to animate the children freely.
class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup> {
  public:
    using KindAs = HorizontalLayoutGroup;
    ComponentKind componentKind() const override { return componentKindOf<HorizontalLayoutGroup>(); }
    glm::vec4 padding{0.0f, 0.0f, 0.0f, 0.0f};  // left, right, top, bottom
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
};

// Sizes its own rectangle to what its content prefers (the children's row for a layout group, the text, or
// the picture), per axis. Like the layout group it acts only while enabled.
class ContentSizeFitter : public ComponentOf<ContentSizeFitter> {
  public:
    using KindAs = ContentSizeFitter;
    ComponentKind componentKind() const override { return componentKindOf<ContentSizeFitter>(); }
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace atelier
