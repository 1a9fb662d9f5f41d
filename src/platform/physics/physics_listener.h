#pragma once
#include "platform/math/vector_math.h"

namespace atelier {

class Collider;
class Rigidbody;
class GameObject;

// What a component learns when its object's collider starts touching another.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's body, if it has one
    GameObject* gameObject = nullptr;
    Vector3 point{0.0f};   // a contact point in world space
    Vector3 normal{0.0f};  // pointing from the other collider towards this one
    Vector3 relativeVelocity{0.0f};
};

// Mixed into a component to hear about the physics of its object. Calls come on the main thread right
// after a physics step, to the components on the collider's object and, when the collider belongs to a body
// on an ancestor, to the components on the body's object as well. Objects destroyed earlier in the same
// delivery hear nothing more. Trigger events need a rigid body on at least one side.
class PhysicsListener {
  public:
    virtual ~PhysicsListener() = default;
    virtual void onTriggerEnter(Collider& /*other*/) {}
    // Once per physics step while the two overlap (the enter step included).
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    // A joint on this object broke; the joint component is removed at the end of the frame.
    virtual void onJointBreak(float /*breakForce*/) {}
};

}  // namespace atelier
