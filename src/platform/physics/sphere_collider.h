#pragma once
#include "platform/physics/collider.h"

namespace atelier {

// A sphere of `radius` around `center`, scaled by the largest axis of the object's scale.
class SphereCollider : public ColliderOf<SphereCollider> {
  public:
    Kind kind() const override { return Kind::Sphere; }
    float radius = 0.5f;
};

}  // namespace atelier
