#pragma once
#include <cstdint>

#include "platform/core/enum_names.h"

namespace atelier {

// The preset cameras. A value other than Null is also the index of that camera under the camera root.
enum class CameraType : int32_t {
    Null = -1,  // no camera chosen
    Idle_MainDefault = 0,
    Idle_MainChange = 1,
    Game_FocusWomanDefault = 2,
    Game_FocusWomanHold = 3,
    Game_MakeNecklaceDefault = 4,
    Game_PuzzleDefault = 5,
    Game_PuzzleSuccess = 6,
    Game_DyeNailsDefault = 7,
    Game_FurDefault = 8,
    UI_Furniture = 9,
};
ATELIER_ENUM_NAMES(CameraType, Null, Idle_MainDefault, Idle_MainChange, Game_FocusWomanDefault,
                   Game_FocusWomanHold, Game_MakeNecklaceDefault, Game_PuzzleDefault, Game_PuzzleSuccess,
                   Game_DyeNailsDefault, Game_FurDefault, UI_Furniture)

}  // namespace atelier
