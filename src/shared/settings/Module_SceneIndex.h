#pragma once
#include "platform/core/settings_fields.h"

namespace atelier {

// Build indices of the game's two scenes. MainScene is the one the loading screen loads.
struct Module_SceneIndex {
    int InitScene = 0;
    int MainScene = 1;
};
ATELIER_SETTINGS_FIELDS(Module_SceneIndex, InitScene, MainScene)

}  // namespace atelier
