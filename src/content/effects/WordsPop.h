#pragma once
#include "platform/scene/component.h"

namespace atelier {

// The praise words' own animation: they pop in with a little overshoot, hold, drift up while fading, and
// then the whole effect removes itself (the services that create the words never destroy them).
class WordsPop : public ComponentOf<WordsPop> {
  public:
    float popTime = 0.25f;     // seconds to grow in
    float holdTime = 0.9f;     // seconds at full size
    float fadeTime = 0.5f;     // seconds drifting up and fading out
    float riseHeight = 0.08f;  // in the effect's own units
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
