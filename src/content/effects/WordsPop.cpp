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

float outQuad(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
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
    const float grow = outQuad(popTime > 0.0f ? std::clamp(age_ / popTime, 0.0f, 1.0f) : 1.0f);
    // Squash and stretch that keep the area: wide and short as they land, then tall, dying away.
    const float swing = wobbleTime > 0.0f ? std::cos(6.2831853f * age_ / wobbleTime) : 0.0f;
    const float wobble = squash * std::exp(-settleRate * age_) * swing;
    const float leave =
        fadeTime > 0.0f ? std::clamp((age_ - popTime - holdTime) / fadeTime, 0.0f, 1.0f) : 0.0f;
    const float size = 0.001f * grow * (1.0f - leave * leave);
    words.transform().setLocalScale({size * (1.0f + wobble), size * (1.0f - wobble), size});
    words.transform().setLocalPosition({0.0f, riseHeight * leave, 0.0f});
    if (auto* group = words.getComponent<CanvasGroup>()) group->alpha = 1.0f - leave * leave * leave;
}

}  // namespace atelier
