// Contacts on Bullet: which pairs Bullet looks at, and the touching pairs of a step, collider by collider,
// for the contact tracker.
#include <vector>

#include "platform/bullet/bullet_math.h"
#include "platform/bullet/bullet_world_impl.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/rigidbody.h"

namespace atelier {

// Returning false keeps Bullet from creating a contact for the pair at all, so this decides both
// what collides and what touchingPairs can report.
bool BulletPairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    auto* t0 = static_cast<ObjectTag*>(static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
    auto* t1 = static_cast<ObjectTag*>(static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
    if (!t0 || !t1) return false;
    // A rigid body stands for itself, a standalone collider for the body it rides on, which is
    // null for plain static geometry.
    const Rigidbody* b0 = t0->body ? t0->body->body : t0->collider->owner;
    const Rigidbody* b1 = t1->body ? t1->body->body : t1->collider->owner;
    if (!b0 && !b1) return false;
    // A trigger riding on a body must not meet that body's own parts.
    if (b0 == b1) return false;
    // Without colliders a body has only a tiny placeholder sphere, which must touch nothing.
    if (t0->body && t0->body->parts.empty()) return false;
    if (t1->body && t1->body->parts.empty()) return false;
    const bool trigger = (t0->collider && t0->collider->collider->isTrigger) ||
                         (t1->collider && t1->collider->collider->isTrigger);
    if (trigger) return true;
    const bool moving0 = t0->body && !t0->body->body->isKinematic();
    const bool moving1 = t1->body && !t1->body->body->isKinematic();
    // Solid pairs need a dynamic side: kinematic against static or kinematic is dropped, though a
    // trigger would have been accepted above.
    return moving0 || moving1;
}

namespace {

// The collider of a body part or standalone object that a contact point names.
ColliderRecord* colliderAt(const btCollisionObject* object, int childIndex) {
    auto* tag = static_cast<ObjectTag*>(object->getUserPointer());
    if (!tag) return nullptr;
    if (tag->collider) return tag->collider;
    const auto& parts = tag->body->parts;
    if (parts.empty()) return nullptr;
    // buildBody adds compound children in the order of parts, so a child index is also an index
    // into parts; one out of range, such as -1, falls back to the first part.
    return childIndex >= 0 && static_cast<std::size_t>(childIndex) < parts.size() ? parts[childIndex]
                                                                                  : parts[0];
}

Vector3 velocityOf(const btCollisionObject* object) {
    const btRigidBody* rigid = btRigidBody::upcast(object);
    return rigid ? fromBt(rigid->getLinearVelocity()) : Vector3(0.0f);
}

}  // namespace

// Yields at most one pair per manifold, taken from its first point that is close enough.
std::vector<ContactPair> PhysicsWorld::Impl::touchingPairs() {
    std::vector<ContactPair> pairs;
    const int count = dispatcher.getNumManifolds();
    for (int m = 0; m < count; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Positive distance is a gap: 0.0005 still counts as touching, 0.002 does not, and
            // penetration is negative.
            if (point.getDistance() > 1e-3f) continue;  // close but not touching
            ColliderRecord* a = colliderAt(manifold->getBody0(), point.m_index0);
            ColliderRecord* b = colliderAt(manifold->getBody1(), point.m_index1);
            if (!a || !b || a == b) break;
            ContactPair pair;
            pair.a = a->collider;
            pair.b = b->collider;
            pair.idA = a->id;
            pair.idB = b->id;
            pair.trigger = a->collider->isTrigger || b->collider->isTrigger;
            pair.point = fromBt(point.getPositionWorldOnB());
            pair.normal = fromBt(point.m_normalWorldOnB);
            // Linear velocity of the first body minus the second, read after the step; spin is
            // left out, and standalone objects count as at rest.
            pair.relativeVelocity = velocityOf(manifold->getBody0()) - velocityOf(manifold->getBody1());
            pairs.push_back(pair);
            break;
        }
    }
    return pairs;
}

}  // namespace atelier
