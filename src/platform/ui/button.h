#pragma once
#include "platform/core/subject.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"

namespace atelier {

struct UIClick {};

// A pressable element: a press released over it clicks, when it and the canvas groups above it are
// interactable. While held, its target picture (the image on the same object, if any) darkens a little.
class Button : public ComponentOf<Button>, public UIPointerHandler {
  public:
    using KindAs = Button;
    ComponentKind componentKind() const override { return componentKindOf<Button>(); }
    Button() = default;
    // Copies are fresh buttons with the same settings and no listeners.
    Button(const Button& other) : ComponentOf<Button>(other), interactable(other.interactable) {}
    Button& operator=(const Button&) = delete;

    bool interactable = true;
    Subject<UIClick>& onClick() { return onClick_; }
    bool isHeld() const { return held_; }
    // Clicks as a press would (for tests and tools).
    void click() { onClick_.onNext(UIClick{}); }

    bool handlerInteractable() const override { return interactable && enabled; }
    void onPointerDown(const UIPointerEvent&) override { held_ = true; }
    void onPointerUp(const UIPointerEvent&) override { held_ = false; }
    void onPointerClick(const UIPointerEvent&) override { click(); }

  private:
    Subject<UIClick> onClick_;
    bool held_ = false;
};

}  // namespace atelier
