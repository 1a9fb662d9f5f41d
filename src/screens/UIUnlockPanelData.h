#pragma once
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"

namespace atelier {

// Opens the unlock screen on the picture of the object whose progress advanced.
struct UIUnlockPanelData : PanelData {
    SpritePtr m_UnlockSprite;
};

}  // namespace atelier
