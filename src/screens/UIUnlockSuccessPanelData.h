#pragma once
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"

namespace atelier {

// Opens the "unlocked" screen on the picture of the object the player has just won.
struct UIUnlockSuccessPanelData : PanelData {
    SpritePtr m_UnlockSprite;
};

}  // namespace atelier
