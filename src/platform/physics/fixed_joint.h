#pragma once
#include "platform/physics/joint.h"

namespace atelier {

// Holds the two bodies in the relative pose they had when the joint first took effect.
class FixedJoint : public JointOf<FixedJoint> {};

}  // namespace atelier
