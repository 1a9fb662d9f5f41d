#pragma once
#include "platform/core/settings_fields.h"

namespace atelier {

// The accessory step has nothing to tune; the record keeps its place in the settings asset.
struct PlayProcessState_MakeupSettings {};
ATELIER_SETTINGS_FIELDS(PlayProcessState_MakeupSettings)

}  // namespace atelier
