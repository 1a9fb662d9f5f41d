#pragma once
#include "platform/core/enum_names.h"

namespace atelier {

// The vibrations a phone offers, as the device layer knows them.
enum class HapticKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
};
ATELIER_ENUM_NAMES(HapticKind, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact)

}  // namespace atelier
