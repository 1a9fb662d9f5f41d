#include "platform/ui/ui_probe.h"

#include <glm/geometric.hpp>

#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/panel.h"
#include "platform/ui/panel_manager.h"
#include "platform/ui/rect_transform.h"

namespace atelier {
namespace {

// A rectangle smaller than this on screen (a button still scaling in from nothing) is not there to a finger.
constexpr float kSmallestTappablePixels = 8.0f;
// Below this the object has not faded in far enough for an eye to find it.
constexpr float kLeastVisibleAlpha = 0.5f;

void collectNamed(GameObject& object, std::string_view name, std::vector<GameObject*>& found) {
    if (!object.activeInHierarchy()) return;
    if (object.name() == name) found.push_back(&object);
    const Transform& transform = object.transform();
    for (std::size_t i = 0; i < transform.childCount(); ++i) collectNamed(transform.child(i).gameObject(), name, found);
}

bool isUnder(const GameObject& object, const GameObject& ancestor) {
    for (const Transform* at = &object.transform(); at; at = at->parent())
        if (&at->gameObject() == &ancestor) return true;
    return false;
}

}  // namespace

GameObject* findInOpenPanels(const PanelManager& panels, std::string_view name) {
    const std::vector<GameObject*> found = findAllInOpenPanels(panels, name);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> findAllInOpenPanels(const PanelManager& panels, std::string_view name) {
    std::vector<GameObject*> found;
    const std::vector<UIPanel*> backToFront = panels.panelsBackToFront();
    for (auto it = backToFront.rbegin(); it != backToFront.rend(); ++it) {
        GameObject* root = (*it)->root();
        if (!root || !root->activeInHierarchy()) continue;
        if (name.find('/') != std::string_view::npos) {
            GameObject* object = (*it)->findObject(name);
            if (object && object->activeInHierarchy()) found.push_back(object);
            continue;
        }
        collectNamed(*root, name, found);
    }
    return found;
}

std::optional<glm::vec2> centreOf(const PanelManager& panels, const GameObject& object) {
    if (!object.activeInHierarchy()) return std::nullopt;
    const RectTransform* rect = object.getComponent<RectTransform>();
    if (!rect) return std::nullopt;
    glm::vec3 corners[4];
    rect->getWorldCorners(corners);
    const glm::vec2 low = panels.canvas().worldToScreenPoint(corners[0]);
    const glm::vec2 high = panels.canvas().worldToScreenPoint(corners[2]);
    const glm::vec2 size = glm::abs(high - low);
    if (size.x < kSmallestTappablePixels || size.y < kSmallestTappablePixels) return std::nullopt;
    return (low + high) * 0.5f;
}

float groupAlphaOf(const GameObject& object) {
    float alpha = 1.0f;
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        const CanvasGroup* group = at->gameObject().getComponent<CanvasGroup>();
        if (!group) continue;
        alpha *= group->alpha;
        if (group->ignoreParentGroups) break;
    }
    return alpha;
}

std::optional<glm::vec2> tapPointOf(const PanelManager& panels, const GameObject& object) {
    if (groupAlphaOf(object) < kLeastVisibleAlpha) return std::nullopt;
    const std::optional<glm::vec2> centre = centreOf(panels, object);
    if (!centre) return std::nullopt;
    // A finger presses on the screen: a rectangle moved out of sight is not there.
    const glm::vec2 screen = panels.canvas().screenSize();
    if (centre->x < 0.0f || centre->y < 0.0f || centre->x >= screen.x || centre->y >= screen.y) return std::nullopt;
    const GameObject* hit = panels.objectAt(*centre);
    if (!hit || !isUnder(*hit, object)) return std::nullopt;
    return centre;
}

}  // namespace atelier
