#pragma once
#include <algorithm>

#include "platform/scene/object_ref.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/value_tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace atelier {

// Tweens of UI elements. The target is the element's component (kill with killTarget(component)), each
// starts from the value it finds when it starts, and each does nothing once the element is gone.

namespace ui_tween_detail {
template <class C, class T, class Get, class Set>
TweenSettings tweenOf(const Ref<C>& ref, Get get, Set set, T to, double duration) {
    return tweenValue<T>(
        ref.get(), [ref, get] { return get(*ref.get()); }, [ref, set](T v) { set(*ref.get(), v); }, to,
        duration, std::nullopt, [ref] { return static_cast<bool>(ref); });
}
}  // namespace ui_tween_detail

// The alpha or the whole colour of anything the UI draws (images, raw images, texts).
template <class G>
TweenSettings graphicAlpha(const Ref<G>& graphic, float to, double duration) {
    return ui_tween_detail::tweenOf(
        graphic, [](const Graphic& g) { return g.color.a; }, [](Graphic& g, float a) { g.color.a = a; }, to,
        duration);
}
template <class G>
TweenSettings graphicColor(const Ref<G>& graphic, Color to, double duration) {
    return ui_tween_detail::tweenOf(
        graphic, [](const Graphic& g) { return g.color; }, [](Graphic& g, Color c) { g.color = c; }, to,
        duration);
}
inline TweenSettings imageAlpha(const Ref<Image>& image, float to, double duration) {
    return graphicAlpha(image, to, duration);
}
inline TweenSettings imageColor(const Ref<Image>& image, Color to, double duration) {
    return graphicColor(image, to, duration);
}

// The filled share of a filled image, kept within [0, 1] however the ease overshoots.
inline TweenSettings imageFill(const Ref<Image>& image, float to, double duration) {
    return ui_tween_detail::tweenOf(
        image, [](const Image& i) { return i.fillAmount; },
        [](Image& i, float f) { i.fillAmount = std::clamp(f, 0.0f, 1.0f); }, to, duration);
}

// A panel's or group's alpha.
inline TweenSettings canvasGroupAlpha(const Ref<CanvasGroup>& group, float to, double duration) {
    return ui_tween_detail::tweenOf(
        group, [](const CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; }, to,
        duration);
}

// The anchored position (the pivot relative to the anchors) of a UI element, or one axis of it.
inline TweenSettings anchorPos(const Ref<RectTransform>& rect, glm::vec2 to, double duration) {
    return ui_tween_detail::tweenOf(
        rect, [](const RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, glm::vec2 p) { r.setAnchoredPosition(p); }, to, duration);
}
inline TweenSettings anchorPosX(const Ref<RectTransform>& rect, float to, double duration) {
    return ui_tween_detail::tweenOf(
        rect, [](const RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float x) {
            r.setAnchoredPosition({x, r.anchoredPosition().y});
        },
        to, duration);
}
inline TweenSettings anchorPosY(const Ref<RectTransform>& rect, float to, double duration) {
    return ui_tween_detail::tweenOf(
        rect, [](const RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float y) {
            r.setAnchoredPosition({r.anchoredPosition().x, y});
        },
        to, duration);
}
inline TweenSettings sizeDelta(const Ref<RectTransform>& rect, glm::vec2 to, double duration) {
    return ui_tween_detail::tweenOf(
        rect, [](const RectTransform& r) { return r.sizeDelta; },
        [](RectTransform& r, glm::vec2 s) { r.sizeDelta = s; }, to, duration);
}

// Starts a fade of the image's alpha.
inline TweenId fadeImage(TweenManager& tweens, const Ref<Image>& image, float to, double duration,
                         Ease ease = Ease::OutQuad) {
    return tweens.start(imageAlpha(image, to, duration).setEase(ease));
}

}  // namespace atelier
