#pragma once
#include "level/PlayProcessStates.h"

namespace atelier {

// The one place that says which level and step are being played.
class LevelFacade {
  public:
    // The kind of the step that last started.
    PlayProcessStates NowPlayProcessState = PlayProcessStates::Cut;
};

}  // namespace atelier
