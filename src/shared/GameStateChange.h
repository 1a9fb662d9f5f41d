#pragma once
#include <cstdint>

#include "platform/core/enum_names.h"

namespace atelier {

// The life cycle of a run and of each level, carried by Event_GameStateChange. Per level the order is
// Start, Success, NextLevelPart1, NextLevelPart2; the two Init states happen once per run.
enum class GameStateChange : int32_t {
    InitLoadingScene = 0,  // first scene is up: show the loading screen, load the main scene
    InitMainScene = 1,     // main scene and its services are ready: prepare the first level, model walks in
    Start = 2,             // the player pressed start (or entered a VIP level): first step begins
    Success = 3,           // the last step of the level is finished
    NextLevelPart1 = 4,    // the success chain is over: credit the level, pick the next, model walks away
    NextLevelPart2 = 5,    // the next model may come in; back to the start screen
};
ATELIER_ENUM_NAMES(GameStateChange, InitLoadingScene, InitMainScene, Start, Success, NextLevelPart1,
                   NextLevelPart2)

}  // namespace atelier
