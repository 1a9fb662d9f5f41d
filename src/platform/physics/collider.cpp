/*
 * Registers colliders with their scene's physics world on attach, removes them on destruction, and
 * finds their body by walking up the parents.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace atelier {

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* body = t->gameObject().getComponent<Rigidbody>()) return body;
    return nullptr;
}

void Collider::onAttach() {
    if (PhysicsWorld* world = PhysicsWorld::of(gameObject().scene())) world->add(*this);
}

void Collider::onDestroy() {
    // Uses the world stored in the link; null means there is nothing to leave.
    if (link_.world) link_.world->remove(*this);
}

}  // namespace atelier
