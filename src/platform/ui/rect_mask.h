#pragma once
#include "platform/scene/component.h"

namespace atelier {

// Clips everything below it (drawing and touches) to its rectangle, as it lies on the canvas.
class RectMask : public ComponentOf<RectMask> {};

}  // namespace atelier
