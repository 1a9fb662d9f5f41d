#pragma once
#include <cstdint>

#include "platform/math/vector_math.h"
#include "platform/physics/physics_link.h"
#include "platform/scene/component.h"

namespace atelier {

// Axes a body may not move along or turn about.
enum RigidbodyConstraints : std::uint32_t {
    FreezeNone = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

enum class ForceMode {
    Force,           // continuous, scaled by the step and the mass
    Acceleration,    // continuous, ignores the mass
    Impulse,         // at once, scaled by the mass
    VelocityChange,  // at once, ignores the mass
};

// Puts its object (and the colliders on it and below it that have no nearer body) under the physics
// simulation. A kinematic body follows its transform and pushes others; a dynamic one moves by forces and
// writes its pose back to the transform after each step. Setting the transform of a dynamic body moves it
// there (velocities are kept).
class Rigidbody : public ComponentOf<Rigidbody> {
  public:
    float mass() const { return mass_; }
    void setMass(float mass);  // clamped to at least 1e-7
    // Linear drag: the share of velocity lost per second, as the game's tuning values mean it.
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    std::uint32_t constraints() const { return constraints_; }
    void setConstraints(std::uint32_t constraints);

    Vector3 velocity() const { return velocity_; }
    void setVelocity(Vector3 velocity);
    // Radians per second about world axes.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vector3 velocity);

    // Forces apply to the next physics step only; impulses change the velocity at once.
    void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // The object's world pose (a body has no pose of its own apart from its transform).
    Vector3 position() const;
    void setPosition(Vector3 position);
    Quaternion rotation() const;
    void setRotation(Quaternion rotation);

    void onAttach() override;
    void onDestroy() override;

  private:
    friend class PhysicsWorld;

    void changed() { ++revision_; }

    PhysicsLink link_;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    std::uint32_t constraints_ = FreezeNone;
    std::uint64_t revision_ = 0;

    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
    bool velocityChanged_ = false;
    // Forces waiting for the next step (already divided by the mass where the mode says so).
    Vector3 pendingAcceleration_{0.0f};
    Vector3 pendingAngularAcceleration_{0.0f};
    Vector3 pendingTorque_{0.0f};
    Vector3 pendingForce_{0.0f};
};

}  // namespace atelier
