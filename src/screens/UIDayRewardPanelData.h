#pragma once
#include "platform/ui/panel.h"

namespace atelier {

// Opens the big-level reward for the big level just completed.
struct UIDayRewardPanelData : PanelData {
    int m_Day = 0;
};

}  // namespace atelier
