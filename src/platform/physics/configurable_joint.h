#pragma once
#include "platform/physics/joint.h"

namespace atelier {

enum class JointMotion { Locked, Limited, Free };

// A joint whose six degrees of freedom are each locked, limited or free, measured in the joint's frame at
// `anchor` (local to this body) from the relative pose the bodies had when the joint first took effect.
// Changing a motion later (locking a turn once a rope has settled) keeps that rest pose.
class ConfigurableJoint : public JointOf<ConfigurableJoint> {
  public:
    Vector3 anchor{0.0f};

    JointMotion xMotion() const { return motion_[0]; }
    JointMotion yMotion() const { return motion_[1]; }
    JointMotion zMotion() const { return motion_[2]; }
    JointMotion angularXMotion() const { return motion_[3]; }
    JointMotion angularYMotion() const { return motion_[4]; }
    JointMotion angularZMotion() const { return motion_[5]; }
    void setXMotion(JointMotion m) { set(0, m); }
    void setYMotion(JointMotion m) { set(1, m); }
    void setZMotion(JointMotion m) { set(2, m); }
    void setAngularXMotion(JointMotion m) { set(3, m); }
    void setAngularYMotion(JointMotion m) { set(4, m); }
    void setAngularZMotion(JointMotion m) { set(5, m); }

    // Limited linear axes move within ±linearLimit; limited turns within the angles below (degrees).
    float linearLimit() const { return linearLimit_; }
    void setLinearLimit(float limit) {
        linearLimit_ = limit;
        changed();
    }
    float lowAngularXLimit() const { return lowAngularX_; }
    float highAngularXLimit() const { return highAngularX_; }
    float angularYLimit() const { return angularY_; }
    float angularZLimit() const { return angularZ_; }
    void setAngularXLimits(float low, float high) {
        lowAngularX_ = low;
        highAngularX_ = high;
        changed();
    }
    void setAngularYLimit(float limit) {
        angularY_ = limit;
        changed();
    }
    void setAngularZLimit(float limit) {
        angularZ_ = limit;
        changed();
    }

  private:
    void set(int axis, JointMotion motion) {
        motion_[axis] = motion;
        changed();
    }

    JointMotion motion_[6] = {JointMotion::Free, JointMotion::Free, JointMotion::Free,
                              JointMotion::Free, JointMotion::Free, JointMotion::Free};
    float linearLimit_ = 0.0f;
    float lowAngularX_ = 0.0f;
    float highAngularX_ = 0.0f;
    float angularY_ = 0.0f;
    float angularZ_ = 0.0f;
};

}  // namespace atelier
