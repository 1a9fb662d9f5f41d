#pragma once
#include <glm/vec2.hpp>

namespace atelier {

class GameObject;
class UICanvas;

// The front-most object of a branch (a panel) under a canvas point whose graphic catches touches: enabled,
// a raycast target, inside any masks above it, and not under a canvas group that lets touches through.
// Transparent pictures still catch touches, as players expect of invisible hit areas. Null when none.
GameObject* raycastUiTree(const GameObject& root, const UICanvas& canvas, glm::vec2 canvasPoint);

// Whether presses reach handlers on this object: false under a non-interactable canvas group (up to a group
// that ignores its parents), searched up to and including `top`.
bool groupsAllowInteraction(const GameObject& object, const GameObject* top);

}  // namespace atelier
