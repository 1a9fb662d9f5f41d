#pragma once
#include "platform/physics/collider.h"

namespace atelier {

// A box of `size` (local units, scaled with the object) around `center`.
class BoxCollider : public ColliderOf<BoxCollider> {
  public:
    Kind kind() const override { return Kind::Box; }
    Vector3 size{1.0f};
};

}  // namespace atelier
