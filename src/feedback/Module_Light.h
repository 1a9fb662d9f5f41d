#pragma once
#include <array>

#include "platform/math/vector_math.h"
#include "platform/render/light.h"
#include "platform/scene/object_ref.h"

namespace atelier {

class LevelFacade;

// Turns the stage's main light and sets its shadow distance for the kind of level being played: the
// close-up levels (necklace, puzzle, nails) get their own light and shorter shadows.
class Module_Light {
  public:
    struct LightConfigs {
        Vector3 Rot{0, 0, 0};  // world Euler angles, degrees
    };

    // `light` is the stage's main light; while it is missing ChangeLight does nothing.
    Module_Light(LevelFacade& levelFacade, Ref<Light> light);

    // true: the normal light (between levels). false: the light for the current level's first step.
    void ChangeLight(bool useNormalLight);

    const std::array<LightConfigs, 4>& lights() const { return _lights; }

  private:
    void apply(const LightConfigs& config, float shadowDistance);

    LevelFacade& _levelFacade;
    Ref<Light> _light;
    std::array<LightConfigs, 4> _lights;
};

}  // namespace atelier
