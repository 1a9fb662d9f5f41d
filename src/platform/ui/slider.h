#pragma once
#include <algorithm>

#include "platform/core/subject.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"

namespace atelier {

// A slider; its value always lies between minValue and maxValue. The fill rectangle is stretched from the
// left to the value and the handle placed at it (both optional, kept in step by the UI every frame). When
// interactable and pressed, the value follows the finger along the slider's width.
class Slider : public ComponentOf<Slider>, public UIPointerHandler {
  public:
    using KindAs = Slider;
    ComponentKind componentKind() const override { return componentKindOf<Slider>(); }
    Slider() = default;
    Slider(const Slider& other)
        : ComponentOf<Slider>(other),
          minValue(other.minValue),
          maxValue(other.maxValue),
          interactable(other.interactable),
          fillRect(other.fillRect),
          handleRect(other.handleRect),
          value_(other.value_) {}
    Slider& operator=(const Slider&) = delete;

    float value() const { return value_; }
    void setValue(float v);
    float normalizedValue() const {
        return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
    }
    Subject<float>& onValueChanged() { return onValueChanged_; }

    float minValue = 0.0f;
    float maxValue = 1.0f;
    // Loading bars are not meant to be dragged.
    bool interactable = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    // Places the fill and the handle for the current value.
    void updateVisuals() const;

    bool handlerInteractable() const override { return interactable && enabled; }
    void onPointerDown(const UIPointerEvent& event) override { follow(event); }
    void onDrag(const UIPointerEvent& event) override { follow(event); }

    void remapReferences(const ObjectRemap& remap) override {
        remap.remap(fillRect);
        remap.remap(handleRect);
    }

  private:
    void follow(const UIPointerEvent& event);

    Subject<float> onValueChanged_;
    float value_ = 0.0f;
};

}  // namespace atelier
