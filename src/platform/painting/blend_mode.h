#pragma once
#include <cstdint>
#include <memory>

#include <glm/vec4.hpp>

#include "platform/math/color.h"
#include "platform/math/vector_math.h"

namespace atelier {

class Texture;

// How a brush changes the texels it reaches.
enum class BlendMode {
    Colour,          // toward one colour
    ReplacePattern,  // toward a tiled pattern picture (times the colour), on the channels of the mask
    AlphaErase,      // alpha toward zero: the cloth goes see-through
    NormalSmooth,    // a normal map toward its target (a flat one when there is none)
};

struct PaintBlend {
    BlendMode mode = BlendMode::Colour;
    Color colour = Color::white();
    std::shared_ptr<const Texture> pattern;  // ReplacePattern
    glm::vec4 channelMask{1.0f};             // ReplacePattern: which of r, g, b, a take the pattern
    Vector2 patternTiling{4.0f, 4.0f};       // pattern repeats across the texture
    std::shared_ptr<const Texture> target;   // NormalSmooth; same size as the painted texture

    static PaintBlend colourOf(Color colour) {
        PaintBlend blend;
        blend.colour = colour;
        return blend;
    }
    static PaintBlend patternOf(std::shared_ptr<const Texture> pattern, Color tint = Color::white(),
                                glm::vec4 mask = glm::vec4(1.0f));
};

}  // namespace atelier
