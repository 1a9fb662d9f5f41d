#pragma once
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace atelier {

// A UI picture: a sprite (or a plain block when there is none) tinted by a colour.
class Image : public ComponentOf<Image> {
  public:
    Color color;
    SpritePtr sprite;
    float fillAmount = 1.0f;
    bool raycastTarget = true;
};

}  // namespace atelier
