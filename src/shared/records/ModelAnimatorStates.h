#pragma once
#include <cstdint>

#include "platform/core/enum_names.h"

namespace atelier {

// The four animation states every model part can be asked to play.
enum class ModelAnimatorStates : int32_t {
    Idle = 0,
    Pose = 1,
    Walk = 2,
    Happy = 3,
};
ATELIER_ENUM_NAMES(ModelAnimatorStates, Idle, Pose, Walk, Happy)

}  // namespace atelier
