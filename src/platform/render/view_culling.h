#pragma once
#include <glm/mat4x4.hpp>

#include "platform/render/mesh.h"

namespace atelier {

// True when a mesh's box, placed by `model`, lies wholly outside one side of the clip volume of
// `viewProjection`, so that nothing of it can be drawn. `margin` widens the sides (not the near and far
// planes) by that part of the view's half-size, for what a shader pushes outwards on screen (outline hulls).
bool outsideClipVolume(const glm::mat4& viewProjection, const glm::mat4& model, const Bounds& box,
                       float margin = 0.0f);

}  // namespace atelier
