// Joints on Bullet: a fixed joint is a fixed constraint, a configurable joint a six-degree spring
// constraint with its motions and limits; both are built from the rest pose the bodies have when the joint
// first takes effect, rebuilt when their bodies or settings change, and break on the impulse of one step.
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/bullet/bullet_math.h"
#include "platform/bullet/bullet_world_impl.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_ref.h"

namespace atelier {

namespace {

btScalar breakingImpulse(const Joint& joint) {
    // Bullet breaks on the impulse of one step; the game tunes forces.
    if (!std::isfinite(joint.breakForce)) return SIMD_INFINITY;
    return static_cast<btScalar>(std::max(0.0f, joint.breakForce) * PhysicsWorld::kFixedStep);
}

void applyMotions(btGeneric6DofSpring2Constraint& six, const ConfigurableJoint& joint) {
    const JointMotion linear[3] = {joint.xMotion(), joint.yMotion(), joint.zMotion()};
    const float limit = joint.linearLimit();
    btVector3 low, high;
    for (int i = 0; i < 3; ++i) {
        // A lower limit above the upper one leaves the axis free.
        low[i] = linear[i] == JointMotion::Locked ? 0.0f : linear[i] == JointMotion::Limited ? -limit : 1.0f;
        high[i] = linear[i] == JointMotion::Locked ? 0.0f : linear[i] == JointMotion::Limited ? limit : -1.0f;
    }
    six.setLinearLowerLimit(low);
    six.setLinearUpperLimit(high);
    const JointMotion angular[3] = {joint.angularXMotion(), joint.angularYMotion(), joint.angularZMotion()};
    const float lowLimit[3] = {joint.lowAngularXLimit(), -joint.angularYLimit(), -joint.angularZLimit()};
    const float highLimit[3] = {joint.highAngularXLimit(), joint.angularYLimit(), joint.angularZLimit()};
    for (int i = 0; i < 3; ++i) {
        low[i] = angular[i] == JointMotion::Locked    ? 0.0f
                 : angular[i] == JointMotion::Limited ? glm::radians(lowLimit[i])
                                                      : 1.0f;
        high[i] = angular[i] == JointMotion::Locked    ? 0.0f
                  : angular[i] == JointMotion::Limited ? glm::radians(highLimit[i])
                                                       : -1.0f;
    }
    six.setAngularLowerLimit(low);
    six.setAngularUpperLimit(high);
    // Bullet's limits are soft by default; a locked rope link should not sag under a gem's weight.
    for (int axis = 0; axis < 6; ++axis) {
        six.setParam(BT_CONSTRAINT_STOP_ERP, 0.9f, axis);
        six.setParam(BT_CONSTRAINT_STOP_CFM, 0.0f, axis);
    }
}

}  // namespace

void PhysicsWorld::Impl::syncJoint(JointRecord& record) {
    Joint& joint = *record.joint;
    BodyRecord* own = recordOf(joint.gameObject().getComponent<Rigidbody>());
    BodyRecord* other = recordOf(joint.connectedBody.get());
    const bool wanted = !joint.broken_ && joint.enabled && isLive(joint.gameObject()) && own && own->rigid &&
                        (!joint.connectedBody || (other && other->rigid));
    if (!wanted) {
        dropConstraint(record);
        return;
    }
    btRigidBody* a = own->rigid.get();
    btRigidBody* b = other ? other->rigid.get() : &btTypedConstraint::getFixedBody();
    if (record.constraint && record.bodyA == a && record.bodyB == b && record.revision == joint.revision_) {
        record.constraint->setBreakingImpulseThreshold(breakingImpulse(joint));
        return;
    }
    dropConstraint(record);
    if (!record.framesKnown) {
        // The rest pose is the one the bodies have when the joint first takes effect.
        record.frameA = btTransform::getIdentity();
        if (auto* configurable = dynamic_cast<ConfigurableJoint*>(&joint))
            record.frameA.setOrigin(toBt(configurable->anchor * joint.transform().lossyScale()));
        record.frameB = b->getWorldTransform().inverse() * a->getWorldTransform() * record.frameA;
        record.framesKnown = true;
    }
    if (auto* configurable = dynamic_cast<ConfigurableJoint*>(&joint)) {
        auto six = std::make_unique<btGeneric6DofSpring2Constraint>(*a, *b, record.frameA, record.frameB);
        applyMotions(*six, *configurable);
        record.constraint = std::move(six);
    } else {
        record.constraint = std::make_unique<btFixedConstraint>(*a, *b, record.frameA, record.frameB);
    }
    record.constraint->setJointFeedback(&record.feedback);
    record.constraint->enableFeedback(true);
    record.constraint->setBreakingImpulseThreshold(breakingImpulse(joint));
    world.addConstraint(record.constraint.get(), true);
    record.bodyA = a;
    record.bodyB = b;
    record.revision = joint.revision_;
}

void PhysicsWorld::Impl::collectBrokenJoints() {
    for (auto& [id, record] : joints) {
        if (!record->constraint) continue;
        Joint& joint = *record->joint;
        joint.currentForce_ = fromBt(record->feedback.m_appliedForceBodyA);
        joint.currentTorque_ = fromBt(record->feedback.m_appliedTorqueBodyA);
        if (record->constraint->isEnabled()) continue;
        joint.broken_ = true;
        dropConstraint(*record);
        broken.emplace_back(Ref<Joint>(joint), joint.breakForce);
    }
}

}  // namespace atelier
