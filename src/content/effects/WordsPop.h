#pragma once
#include "platform/scene/component.h"

namespace atelier {

// The praise words' own animation: they pop in and land squashed, spring tall and settle, hold, then shrink
// away drifting a little up, and the whole effect removes itself (the services that create the words never
// destroy them).
class WordsPop : public ComponentOf<WordsPop> {
  public:
    float popTime = 0.16f;      // seconds to grow in
    float squash = 0.26f;       // how far they squash on landing (wider by this share, and shorter)
    float wobbleTime = 0.3f;    // seconds of one squash-and-stretch swing
    float settleRate = 7.0f;    // how fast the swings die away, per second
    float holdTime = 1.15f;     // seconds on show after the pop
    float fadeTime = 0.35f;     // seconds shrinking away
    float riseHeight = 0.025f;  // in the effect's own units
    float lifetime = 2.0f;     // the effect is destroyed this long after it appears

    float age() const { return age_; }

    void onAttach() override { apply(); }
    void onUpdate() override;
    bool wantsUpdate() const override { return true; }

  private:
    void apply();
    float age_ = 0.0f;
};

}  // namespace atelier
