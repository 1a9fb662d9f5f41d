/*
 * Maps an element's local rectangle onto the canvas and queues it as a tinted, clipped quad.
 */
#include "platform/ui/graphic.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace atelier {

glm::vec2 GraphicContext::map(glm::vec2 local) const {
    const glm::vec4 p = toCanvas * glm::vec4(local.x, local.y, 0.0f, 1.0f);
    return {p.x, p.y};
}

void GraphicContext::addRect(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, Color color,
                             const std::shared_ptr<const CpuTexture>& texture) const {
    // Empty, inverted or NaN extents draw nothing, as does a missing list.
    if (!list || !(hi.x > lo.x) || !(hi.y > lo.y)) return;
    DrawQuad quad;
    // The corners start at lo and pass through (hi.x, lo.y); the uvs below must keep this order.
    quad.corners = {map(lo), map({hi.x, lo.y}), map(hi), map({lo.x, hi.y})};
    // uvLo is the texture's top-left of this piece; the bottom of the rectangle samples uvHi.y.
    quad.uvs = {glm::vec2(uvLo.x, uvHi.y), glm::vec2(uvHi.x, uvHi.y), glm::vec2(uvHi.x, uvLo.y),
                glm::vec2(uvLo.x, uvLo.y)};
    quad.color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
    quad.clip = clip;
    // Tested on the final product, so a zero in the colour, tint or group alpha skips the quad.
    if (!(quad.color.a > 0.0f)) return;
    list->add(quad, texture);
}

}  // namespace atelier
