/*
 * Looks the clock and random source up through the scene on every call; a zero delta makes
 * ParticleSystem::simulate return at once.
 */
#include "platform/particles/effect_time.h"

#include "platform/scene/scene.h"
#include "platform/time/frame_clock.h"

namespace atelier {

float effectDelta(const Scene& scene) {
    const FrameClock* clock = scene.clock();
    return clock ? clock->delta() : 0.0f;
}

RandomSource* effectRandom(const Scene& scene) {
    return scene.random();
}

}  // namespace atelier
