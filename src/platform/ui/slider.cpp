/*
 * Keeps a ranged value, derives it from pointer positions and mirrors it into the anchors of two
 * optional rectangles. Presses and drags both go through follow into setValue, which stores and
 * announces a change; updateVisuals only reads the value, so the rectangles move when it is next
 * called.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace atelier {

void Slider::setValue(float v) {
    // NaN would survive std::clamp and, never comparing equal, would be stored and announced on
    // every call.
    if (std::isnan(v)) return;
    // std::clamp is undefined when the low bound exceeds the high one, so an inverted range falls
    // back to minValue.
    const float clamped = maxValue >= minValue ? std::clamp(v, minValue, maxValue) : minValue;
    if (clamped == value_) return;
    value_ = clamped;
    onValueChanged_.onNext(value_);
}

void Slider::updateVisuals() const {
    const float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = {0.0f, 0.0f};
        fill->anchorMax = {t, 1.0f};
        fill->sizeDelta = {0.0f, 0.0f};
        fill->setAnchoredPosition({0.0f, 0.0f});
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = {t, 0.0f};
        handle->anchorMax = {t, 1.0f};
        handle->setAnchoredPosition({0.0f, 0.0f});
    }
}

void Slider::follow(const UIPointerEvent& event) {
    if (!isAttached() || !event.hasLocalPosition) return;
    auto* rect = gameObject().getComponent<RectTransform>();
    if (!rect) return;
    const UIRect r = rect->rect();
    if (!(r.size.x > 0.0f)) return;
    // The rectangle starts at r.min.x, which is not zero unless the pivot is at its left edge:
    // with min -50 and width 200, a local x of 0 gives 0.25. Past either end the value stays at
    // its limit.
    const float t = std::clamp((event.localPosition.x - r.min.x) / r.size.x, 0.0f, 1.0f);
    setValue(minValue + (maxValue - minValue) * t);
}

}  // namespace atelier
