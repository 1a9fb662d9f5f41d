#pragma once
#include <limits>

#include "platform/math/vector_math.h"
#include "platform/physics/physics_link.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"

namespace atelier {

class Rigidbody;

// Base of the joints that hold the body on this object to another body (or, with none, to the world).
// A joint needs a Rigidbody on its own object and adds one when there is none. Pulled harder than
// breakForce (newtons) it breaks: listeners on the object hear onJointBreak and the joint is removed at the
// end of the frame.
class Joint : public Component {
  public:
    Ref<Rigidbody> connectedBody;
    float breakForce = std::numeric_limits<float>::infinity();
    float breakTorque = std::numeric_limits<float>::infinity();
    // Kept for tuning records; the solver treats both bodies with their own masses.
    float massScale = 1.0f;
    float connectedMassScale = 1.0f;

    // The force the joint applied in the last step (world space).
    Vector3 currentForce() const { return currentForce_; }
    Vector3 currentTorque() const { return currentTorque_; }
    bool isBroken() const { return broken_; }

    void remapReferences(const ObjectRemap& remap) override { remap.remap(connectedBody); }
    void onAttach() override;
    void onDestroy() override;

  protected:
    // Settings changed after the joint was made: it is rebuilt (keeping its rest pose) before the next step.
    void changed() { ++revision_; }

  private:
    friend class PhysicsWorld;
    PhysicsLink link_;
    std::uint64_t revision_ = 0;
    Vector3 currentForce_{0.0f};
    Vector3 currentTorque_{0.0f};
    bool broken_ = false;
};

template <class Derived>
class JointOf : public Joint {
  public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace atelier
