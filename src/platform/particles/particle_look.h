#pragma once
#include "platform/math/color.h"

namespace atelier {

class ParticleSystem;
struct Particle;

// How a particle looks at its age: its colour with the fade applied and its drawn size.
struct ParticleLook {
    Color color;
    float size = 0.0f;
};

ParticleLook particleLook(const ParticleSystem& system, const Particle& particle);

}  // namespace atelier
