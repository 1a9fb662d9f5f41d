/*
 * Aims the stage light and sets its shadow distance from a small table of rotations. ChangeLight
 * chooses the entry and distance, and apply writes both to the light if it still exists.
 */
#include "feedback/Module_Light.h"

#include "level/LevelFacade.h"
#include "level/StepTable.h"
#include "platform/scene/transform.h"

namespace atelier {
Module_Light::Module_Light(LevelFacade& levelFacade, Ref<Light> light)
    : _levelFacade(levelFacade),
      _light(std::move(light)),
      _lights{{
          {{33.973f, -12.954f, 9.719f}},    // normal light
          {{32.709f, -36.606f, -11.876f}},  // necklace
          {{41.024f, -20.94f, -14.099f}},   // puzzle
          {{59.429f, -47.837f, -11.31f}},   // nails
      }} {}

void Module_Light::apply(const LightConfigs& config, float shadowDistance) {
    Light* light = _light.get();
    if (!light) return;
    light->transform().setEulerAngles(config.Rot);
    light->shadowDistance = shadowDistance;
}

void Module_Light::ChangeLight(bool useNormalLight) {
    if (useNormalLight) {
        apply(_lights[0], 10.0f);
        return;
    }
    // A level of unknown steps keeps the normal light.
    const StepRow* first = StepTable::FirstOf(_levelFacade.StepIndexes());
    if (!first) {
        apply(_lights[0], 10.0f);
        return;
    }
    // The row's light value is used directly as an index without a bounds check, so it must stay
    // within 0 to 3 and follow the order of _lights.
    apply(_lights[static_cast<std::size_t>(first->light)], first->shadowDistance);
}

}  // namespace atelier
