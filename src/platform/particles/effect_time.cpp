#include "platform/particles/effect_time.h"

#include "platform/time/frame_clock.h"

namespace atelier {
namespace {

const FrameClock* gClock = nullptr;
RandomSource* gRandom = nullptr;

}  // namespace

void setEffectTimeSource(const FrameClock* clock, RandomSource* random) {
    gClock = clock;
    gRandom = random;
}

const FrameClock* effectClock() {
    return gClock;
}

RandomSource* effectRandom() {
    return gRandom;
}

float effectDelta() {
    return gClock ? gClock->delta() : 0.0f;
}

}  // namespace atelier
