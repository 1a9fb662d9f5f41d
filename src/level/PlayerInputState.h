#pragma once
#include <glm/vec3.hpp>

#include "platform/core/reactive_property.h"

namespace atelier {

// The pointer as the steps see it, refreshed once per frame by PlayerInputHandler.
class PlayerInputState {
  public:
    // Pointer position in screen pixels (z = 0).
    ReactiveProperty<glm::vec3> MousePosition{glm::vec3(0.0f)};
    // True during the frame in which the pointer went down.
    ReactiveProperty<bool> HandleEnter{false};
    // True during the frame in which it went up.
    ReactiveProperty<bool> HandleOut{false};
    // True during every frame in which it is held.
    ReactiveProperty<bool> HandleStay{false};

    // Back to no position and no press.
    void Reset();
};

}  // namespace atelier
