#pragma once

namespace atelier {

class FrameClock;
class RandomSource;

// The clock and random source that particle systems and effect animations run on (components have no way
// to the engine of their own). The engine's owner sets them once; until then effects stand still.
void setEffectTimeSource(const FrameClock* clock, RandomSource* random);
const FrameClock* effectClock();
RandomSource* effectRandom();
// The game time of this frame, 0 without a clock.
float effectDelta();

}  // namespace atelier

namespace atelier {

// Sets the effect time source for as long as it lives (the play scene's services hold one).
class EffectTimeBinding {
  public:
    EffectTimeBinding(const FrameClock& clock, RandomSource& random) { setEffectTimeSource(&clock, &random); }
    ~EffectTimeBinding() { setEffectTimeSource(nullptr, nullptr); }
    EffectTimeBinding(const EffectTimeBinding&) = delete;
    EffectTimeBinding& operator=(const EffectTimeBinding&) = delete;
};

}  // namespace atelier
