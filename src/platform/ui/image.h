#pragma once
#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace atelier {

// A UI picture: a sprite tinted by a colour, or a plain block of the colour when it has no sprite. A sprite
// the atlas did not know draws nothing.
class Image : public GraphicOf<Image> {
  public:
    enum class Type { Simple, Sliced, Filled };
    // Filled: the part shown grows from the origin side (left or bottom for origin 0, right or top for 1).
    enum class FillMethod { Horizontal, Vertical };

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;  // 0..1, Filled images only
    bool preserveAspect = false;

    // Sizes the element to the sprite's pixel size.
    void SetNativeSize();
    // The sprite's size, or zero without one (what layouts ask of a picture).
    glm::vec2 preferredSize() const;

    void draw(const GraphicContext& context, const RectTransform& rect) const override;
};

}  // namespace atelier
