#pragma once
#include "meta/SingleUnlockObj.h"
#include "platform/ui/panel.h"

namespace atelier {

// Opens the store, for browsing or on an object just earned (see SingleUnlockObj).
struct UIStorePanelData : PanelData {
    SingleUnlockObj m_SingleUnlockObj;
};

}  // namespace atelier
