#pragma once
// What the screens after a level's reward share: the UI atlas, parts that pop in from nothing, turning
// pictures and models, and templates placed on a screen.
#include <memory>

#include "platform/math/vector_math.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_ref.h"
#include "platform/tween/ease.h"

namespace atelier {

class Button;
class Engine;
class SpriteAtlas;

// "SpriteAtlas_UI", or none (logged, naming the screen): the screen is then built with empty pictures.
std::shared_ptr<SpriteAtlas> LoadUiAtlas(Engine& engine, const char* screen);

template <class T>
Transform* PartOf(const Ref<T>& element) {
    T* e = element.get();
    return e ? &e->transform() : nullptr;
}

// Hidden and at scale 0, ready to pop in.
void HidePart(Transform* part);
// Shown and scaled to `scale` over `seconds`.
void PopIn(Engine& engine, Transform* part, float scale, double seconds, Ease ease = Ease::OutQuad);
// Turned by `degrees` about its own `axis` (clockwise on the screen for a positive turn about z).
void TurnAbout(Transform& transform, Vector3 axis, float degrees);
// "领取" on a green pill `fromBottom` above the screen's bottom, with the ad sign `sign` at its right end.
Button& AddAdGetButton(GameObject& root, SpriteAtlas& atlas, const char* sign, float fromBottom);
// A template copy placed under its anchor with its local pose, and everything in it put on the UI layer.
void PlaceOnUiLayer(GameObject& object, Vector3 position, Vector3 eulerDegrees, float scale);

}  // namespace atelier
