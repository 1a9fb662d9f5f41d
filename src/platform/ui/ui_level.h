#pragma once
#include "platform/core/enum_names.h"

namespace atelier {

// The layers of the UI, back to front. A panel opens at one level and is drawn above lower levels.
enum class UILevel : int {
    AnimationUnderPage = -1,
    Common = 0,
    PopUI = 2,
    Guide = 3,
    Forward = 6,
};
ATELIER_ENUM_NAMES(UILevel, AnimationUnderPage, Common, PopUI, Guide, Forward)

}  // namespace atelier
