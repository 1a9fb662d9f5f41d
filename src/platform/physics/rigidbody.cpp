/*
 * Records settings, velocities and forces on the component, where the physics world, a friend of
 * the class, can read them. A changed setting bumps a revision counter, a velocity write raises a
 * flag, and continuous forces build up in pending sums. Pose calls bypass these and go straight to
 * the object's transform.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>

#include "platform/physics/physics_world.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace atelier {

void Rigidbody::setMass(float mass) {
    // The floor keeps the division by mass_ in addForce finite when the mass given is zero or
    // negative.
    mass_ = std::max(mass, 1e-7f);
    changed();
}

void Rigidbody::setDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    changed();
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    changed();
}

void Rigidbody::setKinematic(bool kinematic) {
    // Setting the same value again returns early and leaves the revision alone; the mass and drag
    // setters bump it on every call.
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    changed();
}

void Rigidbody::setUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    changed();
}

void Rigidbody::setConstraints(std::uint32_t constraints) {
    if (constraints_ == constraints) return;
    constraints_ = constraints;
    changed();
}

void Rigidbody::setVelocity(Vector3 velocity) {
    velocity_ = velocity;
    velocityChanged_ = true;
}

void Rigidbody::setAngularVelocity(Vector3 velocity) {
    angularVelocity_ = velocity;
    velocityChanged_ = true;
}

void Rigidbody::addForce(Vector3 force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            // Added as given, with no division by mass here; calls made before the sum is consumed
            // add up.
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            // With mass 2, an impulse of (4, 0, 0) adds 2 to the x velocity. Going through
            // setVelocity also raises velocityChanged_.
            if (!kinematic_) setVelocity(velocity_ + force / mass_);
            break;
        case ForceMode::VelocityChange:
            if (!kinematic_) setVelocity(velocity_ + force);
            break;
    }
}

void Rigidbody::addTorque(Vector3 torque, ForceMode mode) {
    // Turning is kept simple: torques act as angular accelerations (the solver's inertia is not exposed).
    switch (mode) {
        case ForceMode::Force:
            pendingTorque_ += torque;
            break;
        case ForceMode::Acceleration:
            pendingAngularAcceleration_ += torque;
            break;
        // Both modes share one branch because mass plays no part: 3 about y adds 3 rad/s to a body
        // of any mass.
        case ForceMode::Impulse:
        case ForceMode::VelocityChange:
            if (!kinematic_) setAngularVelocity(angularVelocity_ + torque);
            break;
    }
}

Vector3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::setPosition(Vector3 position) {
    transform().setPosition(position);
}

Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::setRotation(Quaternion rotation) {
    transform().setRotation(rotation);
}

void Rigidbody::onAttach() {
    if (PhysicsWorld* world = PhysicsWorld::of(gameObject().scene())) world->add(*this);
}

void Rigidbody::onDestroy() {
    // The link's world is null for a body that never joined one, so there is nothing to leave.
    if (link_.world) link_.world->remove(*this);
}

}  // namespace atelier
