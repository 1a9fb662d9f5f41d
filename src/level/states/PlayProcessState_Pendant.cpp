#include "level/states/PlayProcessState_Pendant.h"

namespace atelier {

void PlayProcessState_Pendant::Update() {
    if (!_input.HandleStay.value() || !Pendant) return;
    // Following the finger needs the stage's camera rays and colliders; until the stage has them the
    // pendant stays where it is.
    (void)_settings;
}

}  // namespace atelier
