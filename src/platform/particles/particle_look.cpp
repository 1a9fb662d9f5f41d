/*
 * Derives a particle's drawn colour and size from its age on demand, leaving the stored particle
 * unchanged.
 */
#include "platform/particles/particle_look.h"

#include <algorithm>

#include "platform/particles/particle_system.h"

namespace atelier {

ParticleLook particleLook(const ParticleSystem& system, const Particle& p) {
    const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    float alpha = 1.0f;
    // With fadeStart 0.6, a life of 0.8 gives 1 - 0.2 / 0.4 = 0.5.
    if (life > system.fadeStart)
        alpha = 1.0f - (life - system.fadeStart) / std::max(1e-4f, 1.0f - system.fadeStart);
    float size = p.size * (1.0f + (system.endSizeScale - 1.0f) * life);
    // Multiplies the end-size scaling, so growth starts from size 0.
    if (system.growIn > 0.0f && life < system.growIn) size *= life / system.growIn;
    ParticleLook look;
    look.color = {p.color.r, p.color.g, p.color.b, p.color.a * std::clamp(alpha, 0.0f, 1.0f)};
    look.size = size;
    return look;
}

}  // namespace atelier
