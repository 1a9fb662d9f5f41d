/*
 * Puts the pointer properties back to the values they start with.
 */
#include "level/PlayerInputState.h"

namespace atelier {

void PlayerInputState::Reset() {
    MousePosition.set(glm::vec3(0.0f));
    HandleEnter.set(false);
    HandleOut.set(false);
    HandleStay.set(false);
}

}  // namespace atelier
