#pragma once
#include <cstdint>

#include "platform/core/enum_names.h"

namespace atelier {

// The kinds of vibration the game can ask the phone for.
enum class HapticTypes : int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
};
ATELIER_ENUM_NAMES(HapticTypes, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact)

}  // namespace atelier
