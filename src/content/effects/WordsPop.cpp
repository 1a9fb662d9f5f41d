#include "content/effects/WordsPop.h"

#include <algorithm>
#include <cmath>

#include "platform/particles/effect_time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas_group.h"

namespace atelier {
namespace {

// Out-back: past 1 and back, the pop of a sticker pressed on.
float outBack(float t) {
    const float c1 = 1.70158f;
    const float c3 = c1 + 1.0f;
    const float u = t - 1.0f;
    return 1.0f + c3 * u * u * u + c1 * u * u;
}

}  // namespace

void WordsPop::onUpdate() {
    age_ += effectDelta(gameObject().scene());
    if (age_ >= lifetime) {
        gameObject().scene().destroy(gameObject());
        return;
    }
    apply();
}

void WordsPop::apply() {
    // The words are the first child; the sparkles around them run by themselves.
    Transform& root = transform();
    if (root.childCount() == 0) return;
    GameObject& words = root.child(0).gameObject();
    const float pop = popTime > 0.0f ? std::clamp(age_ / popTime, 0.0f, 1.0f) : 1.0f;
    const float fade =
        fadeTime > 0.0f ? std::clamp((age_ - popTime - holdTime) / fadeTime, 0.0f, 1.0f) : 0.0f;
    const float scale = 0.001f * std::max(0.0f, outBack(pop));
    words.transform().setLocalScale({scale, scale, scale});
    words.transform().setLocalPosition({0.0f, riseHeight * fade, 0.0f});
    if (auto* group = words.getComponent<CanvasGroup>()) group->alpha = 1.0f - fade;
}

}  // namespace atelier
