#pragma once
#include <cstdint>

#include "platform/math/vector_math.h"
#include "platform/physics/physics_link.h"
#include "platform/scene/component.h"

namespace atelier {

class Rigidbody;

// Base of the shapes objects collide and are hit by rays with. A collider belongs to the nearest Rigidbody on
// its object or an ancestor; without one it stands still. `enabled` false takes it out of the world until it
// is enabled again. Layer masks look at the collider's own object's layer.
class Collider : public Component {
  public:
    enum class Kind { Box, Sphere, Mesh };

    virtual Kind kind() const = 0;

    // A trigger is passed through and reports overlaps instead of collisions.
    bool isTrigger = false;
    // Shape centre in the object's local space (box and sphere).
    Vector3 center{0.0f};

    // The nearest Rigidbody on this object or an ancestor, or none.
    Rigidbody* attachedRigidbody() const;

    void onAttach() override;
    void onDestroy() override;

  private:
    friend class PhysicsWorld;
    PhysicsLink link_;
};

// Collider kinds are copied like every other component when a tree is instantiated.
template <class Derived>
class ColliderOf : public Collider {
  public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace atelier
