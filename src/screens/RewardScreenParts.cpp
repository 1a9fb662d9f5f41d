#include "screens/RewardScreenParts.h"

#include <spdlog/spdlog.h>

#include "content/sprites/ui_sprites.h"
#include "platform/engine/engine.h"
#include "platform/tween/transform_tweens.h"

namespace atelier {
namespace {

constexpr int kUiLayer = 5;

void setLayerBelow(Transform& transform) {
    transform.gameObject().setLayer(kUiLayer);
    for (std::size_t i = 0; i < transform.childCount(); ++i) setLayerBelow(transform.child(i));
}

}  // namespace

std::shared_ptr<SpriteAtlas> LoadUiAtlas(Engine& engine, const char* screen) {
    std::shared_ptr<SpriteAtlas> atlas = engine.panels().atlases().load(content::kUiAtlasName);
    if (!atlas) spdlog::error("{}: the atlas {} is missing; the screen has no pictures", screen, content::kUiAtlasName);
    return atlas;
}

void HidePart(Transform* part) {
    if (!part) return;
    part->gameObject().setActive(false);
    part->setLocalScale(Vector3(0.0f));
}

void PopIn(Engine& engine, Transform* part, float scale, double seconds, Ease ease) {
    if (!part) return;
    part->gameObject().setActive(true);
    engine.tweens().start(scaleTo(*part, scale, seconds).setEase(ease));
}

void TurnAbout(Transform& transform, Vector3 axis, float degrees) {
    transform.setLocalRotation(transform.localRotation() * glm::angleAxis(glm::radians(-degrees), axis));
}

void PlaceOnUiLayer(GameObject& object, Vector3 position, Vector3 eulerDegrees, float scale) {
    Transform& t = object.transform();
    t.setLocalPosition(position);
    t.setLocalEulerAngles(eulerDegrees);
    t.setLocalScale(Vector3(scale));
    setLayerBelow(t);
}

}  // namespace atelier
