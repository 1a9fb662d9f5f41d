#pragma once

namespace atelier {

// Build indices of the game's two scenes. MainScene is the one the loading screen loads.
struct Module_SceneIndex {
    int InitScene = 0;
    int MainScene = 1;
};

}  // namespace atelier
