// The physics world on Bullet. Components keep their settings themselves; before every step and every ray
// cast the world brings Bullet up to date with them (poses, enabled flags, shapes, posed meshes), steps, and
// writes the poses of moving bodies back to their transforms. This file holds the world's set-up, the
// registration of components, teardown and the step; the rest of PhysicsWorld::Impl is in the files
// bullet_world_impl.h names.
#include <algorithm>
#include <map>

#include "platform/bullet/bullet_math.h"
#include "platform/bullet/bullet_world_impl.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics_listener.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/scene.h"

namespace atelier {

namespace {

// A function-local static is built on first use, so worlds can register whatever the
// initialization order of other globals.
std::map<const Scene*, PhysicsWorld*>& registry() {
    static std::map<const Scene*, PhysicsWorld*> worlds;
    return worlds;
}

}  // namespace

PhysicsWorld::Impl::Impl() {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Sorted overlapping pairs and the fixed solver seed below keep runs with the same input
    // repeatable.
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    world.setForceUpdateAllAabbs(false);  // sleeping standalone objects keep their bounds until they move
    solver.setRandSeed(1);
}

// Teardown goes from users to what they use: constraints refer to bodies, and bodies' compounds
// point at collider shapes.
PhysicsWorld::Impl::~Impl() {
    for (auto& [id, joint] : joints) dropConstraint(*joint);
    for (auto& [id, body] : bodies) dropBody(*body);
    for (auto& [id, collider] : colliders) dropObject(*collider);
}

BodyRecord* PhysicsWorld::Impl::recordOf(const Rigidbody* body) {
    if (!body) return nullptr;
    auto it = bodies.find(body->link_.id);
    return it == bodies.end() ? nullptr : it->second.get();
}

void PhysicsWorld::Impl::dropObject(ColliderRecord& record) {
    if (!record.object) return;
    world.removeCollisionObject(record.object.get());
    record.object.reset();
}

void PhysicsWorld::Impl::dropConstraint(JointRecord& record) {
    if (!record.constraint) return;
    world.removeConstraint(record.constraint.get());
    record.constraint.reset();
    record.bodyA = record.bodyB = nullptr;
}

// A compound holds raw pointers to its parts' shapes, so each body using this collider is dropped
// before the shape goes away. The next sync finds no rigid body in the record and builds a new
// one.
void PhysicsWorld::Impl::releaseFromBodies(ColliderRecord& record) {
    for (auto& [id, body] : bodies)
        if (std::find(body->parts.begin(), body->parts.end(), &record) != body->parts.end()) dropBody(*body);
}

void PhysicsWorld::Impl::dropBody(BodyRecord& record) {
    if (!record.rigid) return;
    // Constraints refer to the rigid body and must leave first. Their records keep the rest
    // frames, so syncJoint can recreate them in the same rest pose once the body is rebuilt.
    for (auto& [id, joint] : joints)
        if (joint->bodyA == record.rigid.get() || joint->bodyB == record.rigid.get()) dropConstraint(*joint);
    world.removeRigidBody(record.rigid.get());
    // The rigid body points at the compound, so it is destroyed before it.
    record.rigid.reset();
    record.compound.reset();
    record.parts.clear();
    record.partShapes.clear();
}

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), impl_(std::make_unique<Impl>()) {
    registry()[&scene_] = this;
    impl_->world.setGravity(toBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    auto it = registry().find(&scene_);
    // A newer world for the same scene may have taken over the entry; only this world's own entry
    // is removed.
    if (it != registry().end() && it->second == this) registry().erase(it);
    // Components can outlive the world, so their links are cleared to leave no pointer to it and
    // to let them be added to another.
    for (auto& [id, record] : impl_->colliders) record->collider->link_.reset();
    for (auto& [id, record] : impl_->bodies) record->body->link_.reset();
    for (auto& [id, record] : impl_->joints) record->joint->link_.reset();
}

PhysicsWorld* PhysicsWorld::of(const Scene& scene) {
    auto it = registry().find(&scene);
    return it == registry().end() ? nullptr : it->second;
}

void PhysicsWorld::setGravity(Vector3 gravity) {
    gravity_ = gravity;
    impl_->world.setGravity(toBt(gravity));
    // Bodies keep their own gravity in Bullet: rebuild them with the new one.
    for (auto& [id, record] : impl_->bodies) record->body->changed();
}

void PhysicsWorld::add(Collider& collider) {
    // A component already linked to a world, this one or another, is left as it is.
    if (collider.link_.world) return;
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    // Colliders, bodies and joints draw from one counter, so an id is unique across all three
    // kinds.
    record->id = impl_->nextId++;
    collider.link_.world = this;
    collider.link_.id = record->id;
    impl_->colliders.emplace(record->id, std::move(record));
}

void PhysicsWorld::remove(Collider& collider) {
    if (collider.link_.world != this) return;
    auto it = impl_->colliders.find(collider.link_.id);
    if (it != impl_->colliders.end()) {
        ColliderRecord& record = *it->second;
        impl_->dropObject(record);
        impl_->releaseFromBodies(record);  // a body that had it as a part must not keep its shape
        impl_->tracker.forget(record.id);
        impl_->colliders.erase(it);
    }
    collider.link_.reset();
}

void PhysicsWorld::add(Rigidbody& body) {
    if (body.link_.world) return;
    auto record = std::make_unique<BodyRecord>();
    record->body = &body;
    record->id = impl_->nextId++;
    body.link_.world = this;
    body.link_.id = record->id;
    impl_->bodies.emplace(record->id, std::move(record));
}

// Dropping the body also drops the constraints attached to it, while the joints themselves stay
// registered.
void PhysicsWorld::remove(Rigidbody& body) {
    if (body.link_.world != this) return;
    auto it = impl_->bodies.find(body.link_.id);
    if (it != impl_->bodies.end()) {
        impl_->dropBody(*it->second);
        impl_->bodies.erase(it);
    }
    body.link_.reset();
}

void PhysicsWorld::add(Joint& joint) {
    if (joint.link_.world) return;
    auto record = std::make_unique<JointRecord>();
    record->joint = &joint;
    record->id = impl_->nextId++;
    joint.link_.world = this;
    joint.link_.id = record->id;
    impl_->joints.emplace(record->id, std::move(record));
}

void PhysicsWorld::remove(Joint& joint) {
    if (joint.link_.world != this) return;
    auto it = impl_->joints.find(joint.link_.id);
    if (it != impl_->joints.end()) {
        impl_->dropConstraint(*it->second);
        impl_->joints.erase(it);
    }
    joint.link_.reset();
}

// Runs as many fixed steps as the accumulated time covers and returns their number. With a fixed
// step h, a frame of 2.5h runs two steps, if the cap allows, and leaves 0.5h for the next frame.
int PhysicsWorld::step(double deltaSeconds) {
    if (deltaSeconds > 0.0) accumulator_ += deltaSeconds;
    int steps = 0;
    // The small tolerance lets a sum that rounding left just under one step still count as a full
    // one.
    while (accumulator_ + 1e-9 >= kFixedStep && steps < kMaxStepsPerFrame) {
        accumulator_ -= kFixedStep;
        // The order matters: sync creates the bodies that forces act on, forces must be in place
        // before Bullet steps, and poses, velocities and broken joints are collected before
        // listeners are called, so they see the state after this step.
        impl_->sync();
        for (auto& [id, body] : impl_->bodies) impl_->applyForces(*body);
        // Zero substeps makes Bullet advance by exactly the time given, leaving the accumulation
        // of time to this method.
        impl_->world.stepSimulation(static_cast<btScalar>(kFixedStep), 0, static_cast<btScalar>(kFixedStep));
        ++stepCount_;
        ++steps;
        impl_->writeBack();
        impl_->collectBrokenJoints();
        deliverEvents();
    }
    // On reaching the cap, backlog beyond one step is discarded, so a long stall slows the
    // simulation instead of burdening the following frames.
    if (steps == kMaxStepsPerFrame) accumulator_ = std::min(accumulator_, kFixedStep);
    // Counted per call rather than per step, so a skinned collider's pose is read once however
    // many steps run.
    ++impl_->frame;
    return steps;
}

void PhysicsWorld::deliverEvents() {
    const auto events = impl_->tracker.update(impl_->touchingPairs());
    deliverContactEvents(events);
    // The list is taken out before any callback runs, so the loop does not depend on what
    // callbacks do to the world's own list.
    auto broken = std::move(impl_->broken);
    impl_->broken.clear();
    for (auto& [ref, force] : broken) {
        Joint* joint = ref.get();
        // An earlier callback may already have destroyed the joint or its object.
        if (!joint || joint->gameObject().isDestroyed()) continue;
        GameObject& object = joint->gameObject();
        // The force passed on below is the joint's breakForce, copied when the break was
        // collected, so it does not need the joint any more.
        object.destroyComponent(*joint);
        // Listeners are gathered as references first, because a callback may add or destroy
        // components while the others are still waiting.
        std::vector<Ref<Component>> listeners;
        for (Component* component : object.components())
            if (dynamic_cast<PhysicsListener*>(component)) listeners.emplace_back(component);
        for (const Ref<Component>& listener : listeners) {
            Component* component = listener.get();
            if (!component || object.isDestroyed()) break;
            dynamic_cast<PhysicsListener*>(component)->onJointBreak(force);
        }
    }
}

}  // namespace atelier
