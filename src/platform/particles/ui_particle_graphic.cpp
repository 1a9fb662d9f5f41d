/*
 * Turns each particle of the system on the same object into a tinted quad in the context's draw
 * list. It only reads the particles; the system's own update moves them, and particleLook supplies
 * the fade and size.
 */
#include "platform/particles/ui_particle_graphic.h"

#include <algorithm>
#include <cmath>

#include "platform/particles/particle_look.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/game_object.h"

namespace atelier {

void UIParticleGraphic::draw(const GraphicContext& context, const RectTransform&) const {
    const ParticleSystem* system = gameObject().getComponent<ParticleSystem>();
    if (!system || !context.list) return;
    for (const Particle& p : system->particles()) {
        const ParticleLook look = particleLook(*system, p);
        // Written as negated comparisons so that NaN is skipped along with zero and negative
        // values.
        if (!(look.color.a > 0.0f) || !(look.size > 0.0f)) continue;
        const float angle = p.rotation * 3.14159265f / 180.0f;
        const float half = look.size * 0.5f;
        const glm::vec2 r = glm::vec2(std::cos(angle), std::sin(angle)) * half;
        const glm::vec2 u = glm::vec2(-std::sin(angle), std::cos(angle)) * half;
        const glm::vec2 c(p.position.x, p.position.y);
        DrawQuad quad;
        // The corners are mapped one by one after the particle's own turn; its z is ignored.
        quad.corners = {context.map(c - r - u), context.map(c + r - u), context.map(c + r + u),
                        context.map(c - r + u)};
        quad.color = {look.color.r * color.r * context.tint.r, look.color.g * color.g * context.tint.g,
                      look.color.b * color.b * context.tint.b,
                      look.color.a * color.a * context.tint.a * context.alpha};
        quad.clip = context.clip;
        // The graphic's colour, the tint or the context's alpha can still make a visible particle
        // fully transparent.
        if (!(quad.color.a > 0.0f)) continue;
        context.list->add(quad, texture);
    }
}

}  // namespace atelier
