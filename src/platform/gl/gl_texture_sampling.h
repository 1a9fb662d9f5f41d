#pragma once

namespace atelier {

// Sets how the texture bound to GL_TEXTURE_2D is sampled: smoothly (linear) or by the nearest texel, and
// clamped at its edges or repeated. Needs a current context.
void setTextureSampling(bool smooth, bool repeat);

}  // namespace atelier
