/*
 * Holds the steps the reward screens share: loading the atlas, hiding and popping in parts,
 * turning things and placing template copies. HidePart and PopIn are a pair, the first leaving a
 * part inactive at scale 0 and the second growing it from there. Both skip a null part, which is
 * what PartOf returns for an element that is gone.
 */
#include "screens/RewardScreenParts.h"

#include <spdlog/spdlog.h>

#include "content/sprites/ui_sprites.h"
#include "platform/engine/engine.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite_atlas.h"
#include "screens/PanelViewParts.h"

namespace atelier {
namespace {

constexpr int kRewardUiLayer = 5;

void putBelowOnUiLayer(Transform& transform) {
    transform.gameObject().setLayer(kRewardUiLayer);
    // The layer is set object by object, so the whole tree is walked. Children added after this
    // call are not covered.
    for (std::size_t i = 0; i < transform.childCount(); ++i) putBelowOnUiLayer(transform.child(i));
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
    // Being inactive is not enough: without the zero scale PopIn would show the part at its old
    // size at once.
    part->setLocalScale(Vector3(0.0f));
}

void PopIn(Engine& engine, Transform* part, float scale, double seconds, Ease ease) {
    if (!part) return;
    part->gameObject().setActive(true);
    engine.tweens().start(scaleTo(*part, scale, seconds).setEase(ease));
}

void TurnAbout(Transform& transform, Vector3 axis, float degrees) {
    // Multiplying on the right applies the turn in the transform's own space, on top of its
    // current rotation, so repeated calls add up.
    transform.setLocalRotation(transform.localRotation() * glm::angleAxis(glm::radians(-degrees), axis));
}

Button& AddAdGetButton(GameObject& root, SpriteAtlas& atlas, const char* sign, float fromBottom) {
    Button& get = addButton(root, "Btn_Get", atlas.GetSprite("Button_Green"), {0.5f, 0.0f}, {420, 136},
                            {0, fromBottom}, Image::Type::Sliced);
    addCaption(get.gameObject(), "Text", "领取", 60, kMiddle, {300, 110}, {-30, 4},
               {.shadow = true, .shadowColor = Color::fromBytes(40, 120, 80, 160), .wrap = false});
    // The sign argument becomes the picture's object name, and UIDayRewardPanel finds its ad image
    // by that name.
    addPicture(get.gameObject(), sign, atlas.GetSprite("AdsLoading"), {1.0f, 0.5f}, {66, 66}, {-70, 4});
    return get;
}

void PlaceOnUiLayer(GameObject& object, Vector3 position, Vector3 eulerDegrees, float scale) {
    Transform& t = object.transform();
    t.setLocalPosition(position);
    t.setLocalEulerAngles(eulerDegrees);
    t.setLocalScale(Vector3(scale));
    putBelowOnUiLayer(t);
}

}  // namespace atelier
