#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace atelier {

class GameObject;
class PanelManager;

// What a finger sees of the open panels: the objects it could tap and where. Bots and tests press through
// the real input path; these tell them where.

// The front-most active object of that name (a path below a panel's root, or a plain name) in the open panels.
GameObject* findInOpenPanels(const PanelManager& panels, std::string_view name);
// Every active object of that name in the open panels, front-most panel first, in hierarchy order inside it.
std::vector<GameObject*> findAllInOpenPanels(const PanelManager& panels, std::string_view name);

// The screen point (pixels, origin bottom-left) at the centre of the object's rectangle, when a press there
// would reach the object or something under it and the rectangle is big enough to see; none otherwise
// (inactive, faded out, scaled away, moved off the screen, covered by another panel, or not catching touches).
std::optional<glm::vec2> tapPointOf(const PanelManager& panels, const GameObject& object);

// How visible the object is through the canvas groups above it: the product of their alphas (up to one that
// ignores its parents).
float groupAlphaOf(const GameObject& object);

// The screen point at the centre of the object's rectangle, whether or not a press there would reach it.
std::optional<glm::vec2> centreOf(const PanelManager& panels, const GameObject& object);

}  // namespace atelier
