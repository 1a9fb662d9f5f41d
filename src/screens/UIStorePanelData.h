#pragma once
#include "platform/ui/panel.h"
#include "shared/records/SingleUnlockObj.h"

namespace atelier {

// Opens the store, for browsing or on an object just earned (see SingleUnlockObj).
struct UIStorePanelData : PanelData {
    SingleUnlockObj m_SingleUnlockObj;
};

}  // namespace atelier
