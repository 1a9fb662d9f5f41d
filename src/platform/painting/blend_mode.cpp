/*
 * Fills in a pattern blend, tiled 4 by 4 by default; with a null pattern the tint alone is
 * painted.
 */
#include "platform/painting/blend_mode.h"

namespace atelier {

PaintBlend PaintBlend::patternOf(std::shared_ptr<const Texture> pattern, Color tint, glm::vec4 mask) {
    PaintBlend blend;
    blend.mode = BlendMode::ReplacePattern;
    blend.colour = tint;
    blend.pattern = std::move(pattern);
    blend.channelMask = mask;
    return blend;
}

}  // namespace atelier
