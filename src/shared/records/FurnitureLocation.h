#pragma once
#include <cstdint>

#include "platform/core/enum_names.h"

namespace atelier {

// The three furniture places of the shop room, as seen from its camera.
enum class FurnitureLocation : int32_t {
    Left = 0,
    Middle = 1,
    Right = 2,
};
ATELIER_ENUM_NAMES(FurnitureLocation, Left, Middle, Right)

}  // namespace atelier
