#pragma once
#include <vector>

#include "platform/input/pointer_device.h"
#include "platform/scene/object_ref.h"
#include "platform/ui/pointer_handler.h"

namespace atelier {

class UICanvas;

// Routes the finger to the UI once per frame, right after input refresh. A press goes to the front-most
// element that catches touches (panels front to back, each front to back inside), then up to the nearest
// press handler; the release clicks if the finger is still over that handler. A press on a non-interactable
// handler, or on a picture without one, is swallowed: what lies behind never sees it.
class UIInputRouter {
  public:
    // `panelsFrontToBack` are the roots of the panels that take touches, the front-most first.
    void route(const PointerFrame& frame, const std::vector<GameObject*>& panelsFrontToBack,
               const UICanvas& canvas);

    // The object the current press went to (empty when none is held).
    GameObject* pressed() const { return pressed_.get(); }
    // Whether the press held now (or the last one) landed on the UI rather than on the stage.
    bool pressIsOnUi() const { return pressOnUi_; }
    // The handler object (or the catching object, when it has no handler) under a screen point, or null.
    static GameObject* handlerObjectAt(glm::vec2 screenPoint,
                                       const std::vector<GameObject*>& panelsFrontToBack,
                                       const UICanvas& canvas, GameObject** panelRoot = nullptr);

  private:
    UIPointerEvent eventFor(const GameObject& object, glm::vec2 screenPoint, const UICanvas& canvas) const;

    ObjectRef pressed_;
    ObjectRef pressedPanel_;
    bool pressOnUi_ = false;
};

// The press handler on an object, if it has an enabled one.
UIPointerHandler* pointerHandlerOf(const GameObject& object);

}  // namespace atelier
