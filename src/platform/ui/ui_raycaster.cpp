#include "platform/ui/ui_raycaster.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_canvas.h"

namespace atelier {
namespace {

bool inside(const UICanvas& canvas, const RectTransform& rect, glm::vec2 point) {
    const auto local = canvas.canvasToLocal(rect, point);
    return local && rect.rect().contains(*local);
}

void visit(const GameObject& object, const UICanvas& canvas, glm::vec2 point, bool parentBlocks,
           GameObject*& hit) {
    if (!object.activeSelf()) return;
    bool blocks = parentBlocks;
    for (const CanvasGroup* group : object.getComponents<CanvasGroup>()) {
        if (!group->enabled) continue;
        blocks = (group->ignoreParentGroups ? true : blocks) && group->blocksRaycasts;
    }
    const auto* rect = object.getComponent<RectTransform>();
    // A mask hides its whole branch outside its rectangle.
    if (const RectMask* mask = object.getComponent<RectMask>(); mask && mask->enabled && rect)
        if (!inside(canvas, *rect, point)) return;
    if (blocks && rect) {
        for (const Graphic* graphic : object.getComponents<Graphic>()) {
            if (!graphic->enabled || !graphic->raycastTarget) continue;
            if (inside(canvas, *rect, point)) {
                hit = const_cast<GameObject*>(&object);
                break;
            }
        }
    }
    const Transform& transform = object.transform();
    for (std::size_t i = 0; i < transform.childCount(); ++i)
        visit(transform.child(i).gameObject(), canvas, point, blocks, hit);
}

}  // namespace

GameObject* raycastUiTree(const GameObject& root, const UICanvas& canvas, glm::vec2 canvasPoint) {
    if (!root.activeInHierarchy()) return nullptr;
    GameObject* hit = nullptr;
    visit(root, canvas, canvasPoint, true, hit);
    return hit;
}

bool groupsAllowInteraction(const GameObject& object, const GameObject* top) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->gameObject().getComponents<CanvasGroup>()) {
            if (!group->enabled) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) stop = true;
        }
        if (stop || &t->gameObject() == top) break;
    }
    return true;
}

}  // namespace atelier
