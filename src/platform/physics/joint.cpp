#include "platform/physics/joint.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace atelier {

void Joint::onAttach() {
    // A joint always moves a body of its own object.
    if (!gameObject().getComponent<Rigidbody>()) gameObject().addComponent<Rigidbody>();
    if (PhysicsWorld* world = PhysicsWorld::of(gameObject().scene())) world->add(*this);
}

void Joint::onDestroy() {
    if (link_.world) link_.world->remove(*this);
}

}  // namespace atelier
