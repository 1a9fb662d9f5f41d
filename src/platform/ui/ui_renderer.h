#pragma once
#include "platform/render/draw_list.h"

namespace atelier {

class GameObject;
class UICanvas;

// Draws a branch of the UI (a panel) into the overlay list: depth-first in sibling order, so later siblings
// cover earlier ones; canvas groups multiply their alpha in, masks clip, inactive objects and disabled
// graphics are left out.
void drawUiTree(const GameObject& root, const UICanvas& canvas, DrawList& list);

}  // namespace atelier
