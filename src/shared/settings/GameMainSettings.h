#pragma once
#include "platform/core/settings_fields.h"

namespace atelier {

// Heights of the model's parent on the stage.
struct GameMainSettings {
    float IdleBasePos_Y = 100.0f;  // while the model stands idle in the shop between levels
    float GameBasePos_Y = 0.0f;    // during the steps that work on the model
};
ATELIER_SETTINGS_FIELDS(GameMainSettings, IdleBasePos_Y, GameBasePos_Y)

}  // namespace atelier
