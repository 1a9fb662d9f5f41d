/*
 * Turns one frame of pointer state into calls on UI handlers. On a press it finds the target under
 * the finger and remembers it with its panel; drags and the release then go to that remembered
 * object wherever the finger has moved, and only the click needs a new hit test. Route must
 * therefore see each frame in order, since a skipped press or release leaves the remembered state
 * out of step.
 */
#include "platform/ui/ui_input_router.h"

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_raycaster.h"

namespace atelier {

// Disabled components are passed over; with several enabled handlers the first in component order
// wins.
UIPointerHandler* pointerHandlerOf(const GameObject& object) {
    for (Component* component : object.components()) {
        if (!component->enabled) continue;
        if (auto* handler = dynamic_cast<UIPointerHandler*>(component)) return handler;
    }
    return nullptr;
}

GameObject* UIInputRouter::handlerObjectAt(glm::vec2 screenPoint, const std::vector<GameObject*>& panels,
                                           const UICanvas& canvas, GameObject** panelRoot) {
    const glm::vec2 point = canvas.screenToCanvas(screenPoint);
    for (GameObject* root : panels) {
        if (!root) continue;
        GameObject* hit = raycastUiTree(*root, canvas, point);
        if (!hit) continue;
        if (panelRoot) *panelRoot = root;
        // Climbs from the picture that was hit towards its panel's root. The root itself may be
        // the handler, but the search stops there so that nothing above the panel can receive its
        // touches.
        for (Transform* t = &hit->transform(); t; t = t->parent()) {
            if (pointerHandlerOf(t->gameObject())) return &t->gameObject();
            if (&t->gameObject() == root) break;
        }
        // Returning the picture itself, not null, is what makes a press without a handler count as
        // landing on the UI, and the panels behind are not tried.
        return hit;
    }
    return nullptr;
}

UIPointerEvent UIInputRouter::eventFor(const GameObject& object, glm::vec2 screenPoint,
                                       const UICanvas& canvas) const {
    UIPointerEvent event;
    event.screenPosition = screenPoint;
    event.canvasPosition = canvas.screenToCanvas(screenPoint);
    // The local position is set only when the object has a rectangle whose mapping can be
    // inverted; Slider::follow, for one, ignores events without it.
    if (const auto* rect = object.getComponent<RectTransform>())
        if (auto local = canvas.canvasToLocal(*rect, event.canvasPosition)) {
            event.localPosition = *local;
            event.hasLocalPosition = true;
        }
    return event;
}

void UIInputRouter::route(const PointerFrame& frame, const std::vector<GameObject*>& panels,
                          const UICanvas& canvas) {
    const glm::vec2 at = frame.position;
    // Asked again at the down, each drag and the click, because a handler or its groups may be
    // switched off while the finger is held.
    auto interactableHandler = [&](GameObject* object, GameObject* panel) -> UIPointerHandler* {
        if (!object) return nullptr;
        UIPointerHandler* handler = pointerHandlerOf(*object);
        if (!handler || !handler->handlerInteractable() || !groupsAllowInteraction(*object, panel))
            return nullptr;
        return handler;
    };

    if (frame.wentDown) {
        pressed_.reset();
        pressedPanel_.reset();
        GameObject* panel = nullptr;
        GameObject* target = handlerObjectAt(at, panels, canvas, &panel);
        // Set even when the handler refuses the press. In that case pressed_ stays empty, so no
        // drag, release or click follows.
        pressOnUi_ = target != nullptr;
        if (UIPointerHandler* handler = interactableHandler(target, panel)) {
            pressed_ = ObjectRef(target);
            pressedPanel_ = ObjectRef(panel);
            handler->onPointerDown(eventFor(*target, at, canvas));
        }
    } else if (frame.isDown) {
        if (GameObject* target = pressed_.get()) {
            // Handlers read the state of this frame; one that went away simply drops the press.
            if (UIPointerHandler* handler = interactableHandler(target, pressedPanel_.get()))
                handler->onDrag(eventFor(*target, at, canvas));
        }
    }

    // Not an else branch: a quick tap can go down and up within one frame and must still get its
    // down, up and click.
    if (frame.wentUp) {
        GameObject* target = pressed_.get();
        GameObject* panel = pressedPanel_.get();
        // Cleared before the handlers run, so that pressed() is already empty when they ask and an
        // early return leaves no stale press.
        pressed_.reset();
        pressedPanel_.reset();
        if (!target) return;
        // Unlike the click, the release ignores whether the handler is still interactable, so one
        // that saw the press also sees its end.
        if (UIPointerHandler* handler = pointerHandlerOf(*target))
            handler->onPointerUp(eventFor(*target, at, canvas));
        // The release clicks only over the same handler, and only if the panel still takes touches there.
        GameObject* releasePanel = nullptr;
        // Tested after onPointerUp, which may have hidden, moved or destroyed the target.
        GameObject* under = handlerObjectAt(at, panels, canvas, &releasePanel);
        if (under != target || target->isDestroyed()) return;
        if (UIPointerHandler* handler = interactableHandler(target, panel))
            handler->onPointerClick(eventFor(*target, at, canvas));
    }
}

}  // namespace atelier
