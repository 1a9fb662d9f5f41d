#pragma once
#include <cstdint>

#include "platform/core/enum_names.h"

namespace atelier {

// The glue strip's animation states: resting, the hint wiggle, and peeling.
enum class GlueAnimatorState : int32_t {
    Idle = 0,
    Tip = 1,
    Play = 2,
};
ATELIER_ENUM_NAMES(GlueAnimatorState, Idle, Tip, Play)

}  // namespace atelier
