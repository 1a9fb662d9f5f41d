// The physics world on Bullet. Components keep their settings themselves; before every step and every ray
// cast the world brings Bullet up to date with them (poses, enabled flags, shapes, posed meshes), steps, and
// writes the poses of moving bodies back to their transforms.
#include <algorithm>
#include <cmath>
#include <map>

#include <btBulletDynamicsCommon.h>
#include <spdlog/spdlog.h>

#include "platform/bullet/bullet_math.h"
#include "platform/bullet/bullet_shapes.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_listener.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/triangle_uv.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/scene.h"

namespace atelier {

namespace {

std::map<const Scene*, PhysicsWorld*>& registry() {
    static std::map<const Scene*, PhysicsWorld*> worlds;
    return worlds;
}

bool live(const GameObject& object) {
    return object.activeInHierarchy() && !object.isDestroyed();
}

struct Pose {
    Vector3 position{0.0f};
    Quaternion rotation = glm::identity<Quaternion>();
    bool operator==(const Pose&) const = default;
};

Pose worldPose(const Transform& t) {
    return {t.position(), t.rotation()};
}

// What a collider's shape is made of; a change rebuilds the shape.
struct ShapeKey {
    Collider::Kind kind = Collider::Kind::Box;
    Vector3 size{0.0f};
    float radius = 0.0f;
    const Mesh* mesh = nullptr;
    std::uint64_t meshVersion = 0;  // an edited mesh (markChanged) is rebuilt
    bool convex = false;
    Vector3 scale{0.0f};
    bool operator==(const ShapeKey&) const = default;
};

ShapeKey shapeKeyOf(const Collider& collider, Vector3 scale) {
    ShapeKey key;
    key.kind = collider.kind();
    key.scale = glm::abs(scale);
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) key.size = box->size;
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) key.radius = sphere->radius;
    if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        key.mesh = mesh->sharedMesh.get();
        key.meshVersion = mesh->sharedMesh ? mesh->sharedMesh->version() : 0;
        key.convex = mesh->convex;
    }
    return key;
}

}  // namespace

struct BodyRecord;

// What Bullet objects point back to.
struct ObjectTag {
    struct ColliderRecord* collider = nullptr;  // a collider standing on its own (static or trigger)
    BodyRecord* body = nullptr;                 // a rigid body and its solid colliders
};

struct ColliderRecord {
    Collider* collider = nullptr;
    std::uint64_t id = 0;
    bool live = false;
    ShapeKey key;
    std::unique_ptr<BulletShape> shape;
    std::uint64_t poseFrame = ~std::uint64_t{0};
    bool unusable = false;  // its mesh was refused; the warning is not repeated every step
    // Collider pose relative to its object: the centre, scaled with the object.
    btTransform offset = btTransform::getIdentity();
    btTransform world = btTransform::getIdentity();
    Rigidbody* owner = nullptr;  // the body it belongs to (solid colliders are part of its shape)
    ObjectTag tag;
    std::unique_ptr<btCollisionObject> object;  // static or trigger colliders only
};

struct BodyRecord {
    Rigidbody* body = nullptr;
    std::uint64_t id = 0;
    bool live = false;
    ObjectTag tag;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;  // a body with no solid collider touches nothing
    std::unique_ptr<btRigidBody> rigid;
    std::vector<ColliderRecord*> parts;  // solid colliders in the compound, in its child order
    std::vector<const btCollisionShape*> partShapes;
    std::uint64_t revision = ~std::uint64_t{0};
    Pose written;  // the pose this body last wrote to its transform
    bool hasWritten = false;
    // Gathered during a sync.
    std::vector<ColliderRecord*> wanted;
    std::vector<btTransform> wantedOffsets;
};

struct JointRecord {
    Joint* joint = nullptr;
    std::uint64_t id = 0;
    std::unique_ptr<btTypedConstraint> constraint;
    btJointFeedback feedback;
    btRigidBody* bodyA = nullptr;
    btRigidBody* bodyB = nullptr;
    std::uint64_t revision = ~std::uint64_t{0};
    bool framesKnown = false;
    btTransform frameA = btTransform::getIdentity();
    btTransform frameB = btTransform::getIdentity();
};

namespace {

// Pairs Bullet should look at: something must move on at least one side, a body's parts never meet each
// other, and solid pairs need one body that is not kinematic.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* t0 =
            static_cast<ObjectTag*>(static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
        auto* t1 =
            static_cast<ObjectTag*>(static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
        if (!t0 || !t1) return false;
        const Rigidbody* b0 = t0->body ? t0->body->body : t0->collider->owner;
        const Rigidbody* b1 = t1->body ? t1->body->body : t1->collider->owner;
        if (!b0 && !b1) return false;
        if (b0 == b1) return false;
        if (t0->body && t0->body->parts.empty()) return false;
        if (t1->body && t1->body->parts.empty()) return false;
        const bool trigger = (t0->collider && t0->collider->collider->isTrigger) ||
                             (t1->collider && t1->collider->collider->isTrigger);
        if (trigger) return true;
        const bool moving0 = t0->body && !t0->body->body->isKinematic();
        const bool moving1 = t1->body && !t1->body->body->isKinematic();
        return moving0 || moving1;
    }
};

// Collects the objects whose bounds the ray crosses; the exact tests are ours, collider by collider.
struct CandidateCallback : btCollisionWorld::RayResultCallback {
    std::vector<const btCollisionObject*> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const_cast<CandidateCallback*>(this)->found.push_back(
            static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return 1.0f; }
};

// The nearest hit of a ray on one shape, with the triangle for meshes.
struct NearestCallback : btCollisionWorld::RayResultCallback {
    btVector3 normal;
    int triangle = -1;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return result.m_hitFraction;
    }
};

// Drag as the game tunes it (velocity lost per second, applied every step as v *= 1 - drag * dt) in
// Bullet's terms (the share kept per second is 1 - damping).
float bulletDamping(float drag) {
    const double keptPerStep = std::max(0.0, 1.0 - drag * PhysicsWorld::kFixedStep);
    return static_cast<float>(
        std::clamp(1.0 - std::pow(keptPerStep, 1.0 / PhysicsWorld::kFixedStep), 0.0, 1.0));
}

btVector3 axisFactors(std::uint32_t frozen, std::uint32_t xBit, std::uint32_t yBit, std::uint32_t zBit) {
    return {frozen & xBit ? 0.0f : 1.0f, frozen & yBit ? 0.0f : 1.0f, frozen & zBit ? 0.0f : 1.0f};
}

}  // namespace

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    ContactTracker tracker;
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, std::unique_ptr<ColliderRecord>> colliders;
    std::map<std::uint64_t, std::unique_ptr<BodyRecord>> bodies;
    std::map<std::uint64_t, std::unique_ptr<JointRecord>> joints;
    std::vector<std::pair<Ref<Joint>, float>> broken;
    std::uint64_t frame = 0;  // counts step() calls: posed meshes are read once per frame
    Mesh baked;

    Impl() {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        world.getDispatchInfo().m_deterministicOverlappingPairs = true;
        solver.setRandSeed(1);
    }

    ~Impl() {
        for (auto& [id, joint] : joints) dropConstraint(*joint);
        for (auto& [id, body] : bodies) dropBody(*body);
        for (auto& [id, collider] : colliders) dropObject(*collider);
    }

    BodyRecord* recordOf(const Rigidbody* body) {
        if (!body) return nullptr;
        auto it = bodies.find(body->link_.id);
        return it == bodies.end() ? nullptr : it->second.get();
    }

    // --- teardown helpers -------------------------------------------------------------------------------
    void dropObject(ColliderRecord& record) {
        if (!record.object) return;
        world.removeCollisionObject(record.object.get());
        record.object.reset();
    }

    void dropConstraint(JointRecord& record) {
        if (!record.constraint) return;
        world.removeConstraint(record.constraint.get());
        record.constraint.reset();
        record.bodyA = record.bodyB = nullptr;
    }

    void releaseFromBodies(ColliderRecord& record) {
        for (auto& [id, body] : bodies)
            if (std::find(body->parts.begin(), body->parts.end(), &record) != body->parts.end())
                dropBody(*body);
    }

    void dropBody(BodyRecord& record) {
        if (!record.rigid) return;
        for (auto& [id, joint] : joints)
            if (joint->bodyA == record.rigid.get() || joint->bodyB == record.rigid.get())
                dropConstraint(*joint);
        world.removeRigidBody(record.rigid.get());
        record.rigid.reset();
        record.compound.reset();
        record.parts.clear();
        record.partShapes.clear();
    }

    // --- sync ---------------------------------------------------------------------------------------------
    void syncCollider(ColliderRecord& record) {
        Collider& collider = *record.collider;
        record.live = collider.enabled && live(collider.gameObject());
        if (!record.live) {
            dropObject(record);
            record.owner = nullptr;
            return;
        }
        const Transform& transform = collider.transform();
        const Vector3 scale = transform.lossyScale();
        const ShapeKey key = shapeKeyOf(collider, scale);

        // A skinned renderer that draws this very mesh poses it; the pose is read once a frame.
        const SkinnedMeshRenderer* skin = nullptr;
        if (auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider)) {
            auto* renderer = collider.gameObject().getComponent<SkinnedMeshRenderer>();
            if (renderer && meshCollider->sharedMesh &&
                renderer->sharedMesh.get() == meshCollider->sharedMesh.get() &&
                meshCollider->sharedMesh->isSkinned())
                skin = renderer;
        }
        std::vector<Vector3> posed;
        bool havePose = false;
        auto readPose = [&] {
            skin->bakeMesh(baked);
            posed.swap(baked.positions);
            havePose = true;
            record.poseFrame = frame;
        };
        if (skin && record.poseFrame != frame) readPose();

        // A mesh that could not be used is tried again (and reported again) only once it changes.
        const bool keyChanged = !(record.key == key);
        if ((!record.shape && (keyChanged || !record.unusable)) || (record.shape && keyChanged) ||
            (havePose && record.shape && !record.shape->posed)) {
            if (skin && !havePose) readPose();
            releaseFromBodies(record);  // no body may keep pointing at the old shape
            record.shape = buildBulletShape(collider, scale, skin ? &posed : nullptr);
            record.key = key;
            record.unusable = !record.shape;
            dropObject(record);  // the standalone object or the body picks up the new shape below
        } else if (havePose && posed != record.shape->vertices) {
            refitPosedShape(*record.shape, posed);
            if (record.object) world.updateSingleAabb(record.object.get());
        }
        if (!record.shape) {  // nothing usable to stand on
            record.live = false;
            record.owner = nullptr;
            return;
        }

        record.offset = btTransform(btQuaternion::getIdentity(), toBt(collider.center * scale));
        const Pose pose = worldPose(transform);
        record.world = poseToBt(pose.position, pose.rotation) * record.offset;

        Rigidbody* owner = collider.attachedRigidbody();
        BodyRecord* ownerRecord = recordOf(owner);
        if (ownerRecord && !ownerRecord->live) ownerRecord = nullptr, owner = nullptr;
        record.owner = owner;

        if (owner && !collider.isTrigger) {
            dropObject(record);
            const Pose bodyPose = worldPose(owner->transform());
            ownerRecord->wanted.push_back(&record);
            ownerRecord->wantedOffsets.push_back(poseToBt(bodyPose.position, bodyPose.rotation).inverse() *
                                                 record.world);
            return;
        }
        if (!record.object) {
            record.object = std::make_unique<btCollisionObject>();
            record.object->setCollisionShape(record.shape->shape.get());
            record.tag = ObjectTag{&record, nullptr};
            record.object->setUserPointer(&record.tag);
            record.object->setActivationState(DISABLE_DEACTIVATION);
            record.object->setWorldTransform(record.world);
            world.addCollisionObject(record.object.get(), btBroadphaseProxy::DefaultFilter,
                                     btBroadphaseProxy::AllFilter);
        }
        int flags = record.object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
        if (collider.isTrigger)
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        else
            flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
        record.object->setCollisionFlags(flags);
        if (!(record.object->getWorldTransform() == record.world)) {
            record.object->setWorldTransform(record.world);
            record.object->setInterpolationWorldTransform(record.world);
            world.updateSingleAabb(record.object.get());
        }
    }

    void buildBody(BodyRecord& record) {
        Rigidbody& body = *record.body;
        dropBody(record);
        record.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(record.wanted.size()));
        for (std::size_t i = 0; i < record.wanted.size(); ++i)
            record.compound->addChildShape(record.wantedOffsets[i], record.wanted[i]->shape->shape.get());
        record.parts = record.wanted;
        record.partShapes.clear();
        for (ColliderRecord* part : record.parts) record.partShapes.push_back(part->shape->shape.get());

        btCollisionShape* shape = record.compound.get();
        if (record.parts.empty()) {
            if (!record.placeholder) record.placeholder = std::make_unique<btSphereShape>(0.01f);
            shape = record.placeholder.get();
        }
        const bool kinematic = body.isKinematic();
        const float mass = kinematic ? 0.0f : body.mass();
        btVector3 inertia(0, 0, 0);
        if (!kinematic) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        const Pose pose = worldPose(body.transform());
        info.m_startWorldTransform = poseToBt(pose.position, pose.rotation);
        info.m_linearDamping = bulletDamping(body.drag());
        info.m_angularDamping = bulletDamping(body.angularDrag());
        record.rigid = std::make_unique<btRigidBody>(info);
        btRigidBody& rigid = *record.rigid;
        record.tag = ObjectTag{nullptr, &record};
        rigid.setUserPointer(&record.tag);
        rigid.setActivationState(DISABLE_DEACTIVATION);
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        if (kinematic)
            rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        if (record.parts.empty())
            rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        const std::uint32_t frozen = body.constraints();
        rigid.setLinearFactor(axisFactors(frozen, FreezePositionX, FreezePositionY, FreezePositionZ));
        rigid.setAngularFactor(axisFactors(frozen, FreezeRotationX, FreezeRotationY, FreezeRotationZ));
        world.addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        rigid.setGravity(body.useGravity() && !kinematic ? world.getGravity() : btVector3(0, 0, 0));
        if (!kinematic) {
            rigid.setLinearVelocity(toBt(body.velocity_));
            rigid.setAngularVelocity(toBt(body.angularVelocity_));
        }
        record.revision = body.revision_;
        record.written = pose;
        record.hasWritten = true;
    }

    void syncBody(BodyRecord& record) {
        Rigidbody& body = *record.body;
        if (!record.live) {
            dropBody(record);
            return;
        }
        bool rebuild =
            !record.rigid || record.revision != body.revision_ || record.wanted.size() != record.parts.size();
        for (std::size_t i = 0; !rebuild && i < record.wanted.size(); ++i)
            rebuild = record.wanted[i] != record.parts[i] ||
                      record.wanted[i]->shape->shape.get() != record.partShapes[i];
        if (rebuild) {
            buildBody(record);
        } else {
            for (std::size_t i = 0; i < record.wanted.size(); ++i)
                if (!(record.compound->getChildTransform(static_cast<int>(i)) == record.wantedOffsets[i]))
                    record.compound->updateChildTransform(static_cast<int>(i), record.wantedOffsets[i], true);
        }
        record.wanted.clear();
        record.wantedOffsets.clear();

        btRigidBody& rigid = *record.rigid;
        const Pose pose = worldPose(body.transform());
        if (body.isKinematic()) {
            // Bullet derives the kinematic body's velocity from this move, so it pushes what it meets.
            rigid.setWorldTransform(poseToBt(pose.position, pose.rotation));
        } else if (!record.hasWritten || !(pose == record.written)) {
            // The game moved a dynamic body: it jumps there.
            const btTransform at = poseToBt(pose.position, pose.rotation);
            rigid.setWorldTransform(at);
            rigid.setInterpolationWorldTransform(at);
            rigid.setCenterOfMassTransform(at);
            record.written = pose;
            record.hasWritten = true;
        }
        world.updateSingleAabb(&rigid);
        if (!body.isKinematic()) {
            if (body.velocityChanged_) {
                rigid.setLinearVelocity(toBt(body.velocity_));
                rigid.setAngularVelocity(toBt(body.angularVelocity_));
            }
        }
        body.velocityChanged_ = false;
    }

    void applyForces(BodyRecord& record) {
        Rigidbody& body = *record.body;
        if (record.rigid && !body.isKinematic()) {
            const btVector3 force = toBt(body.pendingForce_ + body.pendingAcceleration_ * body.mass());
            if (!force.isZero()) record.rigid->applyCentralForce(force);
            const Vector3 angular = body.pendingTorque_ + body.pendingAngularAcceleration_;
            if (angular != Vector3(0.0f))
                record.rigid->setAngularVelocity(record.rigid->getAngularVelocity() +
                                                 toBt(angular * static_cast<float>(kFixedStep)));
        }
        body.pendingForce_ = body.pendingAcceleration_ = body.pendingTorque_ =
            body.pendingAngularAcceleration_ = Vector3(0.0f);
    }

    void syncJoint(JointRecord& record) {
        Joint& joint = *record.joint;
        BodyRecord* own = recordOf(joint.gameObject().getComponent<Rigidbody>());
        BodyRecord* other = recordOf(joint.connectedBody.get());
        const bool wanted = !joint.broken_ && joint.enabled && live(joint.gameObject()) && own &&
                            own->rigid && (!joint.connectedBody || (other && other->rigid));
        if (!wanted) {
            dropConstraint(record);
            return;
        }
        btRigidBody* a = own->rigid.get();
        btRigidBody* b = other ? other->rigid.get() : &btTypedConstraint::getFixedBody();
        if (record.constraint && record.bodyA == a && record.bodyB == b &&
            record.revision == joint.revision_) {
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

    static btScalar breakingImpulse(const Joint& joint) {
        // Bullet breaks on the impulse of one step; the game tunes forces.
        if (!std::isfinite(joint.breakForce)) return SIMD_INFINITY;
        return static_cast<btScalar>(std::max(0.0f, joint.breakForce) * kFixedStep);
    }

    static void applyMotions(btGeneric6DofSpring2Constraint& six, const ConfigurableJoint& joint) {
        const JointMotion linear[3] = {joint.xMotion(), joint.yMotion(), joint.zMotion()};
        const float limit = joint.linearLimit();
        btVector3 low, high;
        for (int i = 0; i < 3; ++i) {
            // A lower limit above the upper one leaves the axis free.
            low[i] = linear[i] == JointMotion::Locked    ? 0.0f
                     : linear[i] == JointMotion::Limited ? -limit
                                                         : 1.0f;
            high[i] = linear[i] == JointMotion::Locked    ? 0.0f
                      : linear[i] == JointMotion::Limited ? limit
                                                          : -1.0f;
        }
        six.setLinearLowerLimit(low);
        six.setLinearUpperLimit(high);
        const JointMotion angular[3] = {joint.angularXMotion(), joint.angularYMotion(),
                                        joint.angularZMotion()};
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

    void sync() {
        for (auto& [id, body] : bodies) body->live = live(body->body->gameObject());
        for (auto& [id, collider] : colliders) syncCollider(*collider);
        for (auto& [id, body] : bodies) syncBody(*body);
        for (auto& [id, joint] : joints) syncJoint(*joint);
    }

    // --- after a step
    // ---------------------------------------------------------------------------------------
    void writeBack() {
        for (auto& [id, record] : bodies) {
            if (!record->rigid || record->body->isKinematic()) continue;
            Rigidbody& body = *record->body;
            const btTransform& at = record->rigid->getWorldTransform();
            Transform& transform = body.transform();
            transform.setPosition(fromBt(at.getOrigin()));
            transform.setRotation(fromBt(at.getRotation()));
            record->written = worldPose(transform);
            record->hasWritten = true;
            body.velocity_ = fromBt(record->rigid->getLinearVelocity());
            body.angularVelocity_ = fromBt(record->rigid->getAngularVelocity());
        }
    }

    void collectBrokenJoints() {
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

    // The collider of a body part or standalone object that a contact point names.
    static ColliderRecord* colliderAt(const btCollisionObject* object, int childIndex) {
        auto* tag = static_cast<ObjectTag*>(object->getUserPointer());
        if (!tag) return nullptr;
        if (tag->collider) return tag->collider;
        const auto& parts = tag->body->parts;
        if (parts.empty()) return nullptr;
        return childIndex >= 0 && static_cast<std::size_t>(childIndex) < parts.size() ? parts[childIndex]
                                                                                      : parts[0];
    }

    static Vector3 velocityOf(const btCollisionObject* object) {
        const btRigidBody* rigid = btRigidBody::upcast(object);
        return rigid ? fromBt(rigid->getLinearVelocity()) : Vector3(0.0f);
    }

    std::vector<ContactPair> touchingPairs() {
        std::vector<ContactPair> pairs;
        const int count = dispatcher.getNumManifolds();
        for (int m = 0; m < count; ++m) {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            for (int p = 0; p < manifold->getNumContacts(); ++p) {
                const btManifoldPoint& point = manifold->getContactPoint(p);
                if (point.getDistance() > 1e-3f) continue;  // close but not touching
                ColliderRecord* a = colliderAt(manifold->getBody0(), point.m_index0);
                ColliderRecord* b = colliderAt(manifold->getBody1(), point.m_index1);
                if (!a || !b || a == b) break;
                ContactPair pair;
                pair.a = a->collider;
                pair.b = b->collider;
                pair.idA = a->id;
                pair.idB = b->id;
                pair.trigger = a->collider->isTrigger || b->collider->isTrigger;
                pair.point = fromBt(point.getPositionWorldOnB());
                pair.normal = fromBt(point.m_normalWorldOnB);
                pair.relativeVelocity = velocityOf(manifold->getBody0()) - velocityOf(manifold->getBody1());
                pairs.push_back(pair);
                break;
            }
        }
        return pairs;
    }

    // --- ray casts
    // ----------------------------------------------------------------------------------------------
    std::vector<RaycastHit> raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers,
                                    bool nearestOnly) {
        std::vector<RaycastHit> hits;
        const float length = glm::length(ray.direction);
        if (!(length > 0.0f) || !(maxDistance > 0.0f) || !std::isfinite(length)) return hits;
        const Vector3 direction = ray.direction / length;
        const float reach = std::min(maxDistance, 1e7f);
        const btVector3 from = toBt(ray.origin);
        const btVector3 to = toBt(ray.origin + direction * reach);

        CandidateCallback candidates;
        world.rayTest(from, to, candidates);
        std::sort(candidates.found.begin(), candidates.found.end(),
                  [](const btCollisionObject* x, const btCollisionObject* y) {
                      return x->getBroadphaseHandle()->getUid() < y->getBroadphaseHandle()->getUid();
                  });
        candidates.found.erase(std::unique(candidates.found.begin(), candidates.found.end()),
                               candidates.found.end());

        auto test = [&](const btCollisionObject* object, ColliderRecord& record, const btTransform& at) {
            Collider& collider = *record.collider;
            if (!(mask & layerBit(collider.gameObject().layer()))) return;
            if (collider.isTrigger && triggers == QueryTriggers::Ignore) return;
            NearestCallback nearest;
            btCollisionWorld::rayTestSingle(
                btTransform(btQuaternion::getIdentity(), from), btTransform(btQuaternion::getIdentity(), to),
                const_cast<btCollisionObject*>(object), record.shape->shape.get(), at, nearest);
            if (!nearest.hasHit()) return;
            RaycastHit hit;
            hit.collider = &collider;
            hit.rigidbody = record.owner;
            hit.transform = record.owner ? &record.owner->transform() : &collider.transform();
            hit.distance = nearest.m_closestHitFraction * reach;
            hit.point = ray.origin + direction * hit.distance;
            Vector3 normal = fromBt(nearest.normal);
            if (glm::length(normal) > 0.0f) normal = glm::normalize(normal);
            if (glm::dot(normal, direction) > 0.0f) normal = -normal;  // a back face still faces the ray
            hit.normal = normal;
            if (record.shape->concave && nearest.triangle >= 0) {
                const Vector3 local =
                    fromBt(at.inverse() * toBt(hit.point)) / glm::max(record.shape->scale, Vector3(1e-12f));
                const TriangleSample sample =
                    sampleTriangle(record.shape->vertices, record.shape->mesh->uvs,
                                   record.shape->mesh->indices, nearest.triangle, local);
                hit.triangleIndex = nearest.triangle;
                hit.barycentric = sample.barycentric;
                hit.textureCoord = sample.uv;
            }
            hits.push_back(hit);
        };
        for (const btCollisionObject* object : candidates.found) {
            auto* tag = static_cast<ObjectTag*>(object->getUserPointer());
            if (!tag) continue;
            if (tag->collider) {
                test(object, *tag->collider, object->getWorldTransform());
            } else if (tag->body->compound) {
                for (std::size_t i = 0; i < tag->body->parts.size(); ++i)
                    test(object, *tag->body->parts[i],
                         object->getWorldTransform() *
                             tag->body->compound->getChildTransform(static_cast<int>(i)));
            }
        }
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
        if (nearestOnly && hits.size() > 1) hits.resize(1);
        return hits;
    }
};

// --- PhysicsWorld
// -------------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), impl_(std::make_unique<Impl>()) {
    registry()[&scene_] = this;
    impl_->world.setGravity(toBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    auto it = registry().find(&scene_);
    if (it != registry().end() && it->second == this) registry().erase(it);
    for (auto& [id, record] : impl_->colliders) record->collider->link_.reset();
    for (auto& [id, record] : impl_->bodies) record->body->link_.reset();
    for (auto& [id, record] : impl_->joints) record->joint->link_.reset();
}

PhysicsWorld* PhysicsWorld::of(const Scene& scene) {
    auto it = registry().find(&scene);
    return it == registry().end() ? nullptr : it->second;
}

void PhysicsWorld::setGravity(Vector3 gravity) {
    gravity_ = gravity;
    impl_->world.setGravity(toBt(gravity));
    // Bodies keep their own gravity in Bullet: rebuild them with the new one.
    for (auto& [id, record] : impl_->bodies) record->body->changed();
}

void PhysicsWorld::add(Collider& collider) {
    if (collider.link_.world) return;
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->id = impl_->nextId++;
    collider.link_.world = this;
    collider.link_.id = record->id;
    impl_->colliders.emplace(record->id, std::move(record));
}

void PhysicsWorld::remove(Collider& collider) {
    if (collider.link_.world != this) return;
    auto it = impl_->colliders.find(collider.link_.id);
    if (it != impl_->colliders.end()) {
        ColliderRecord& record = *it->second;
        impl_->dropObject(record);
        impl_->releaseFromBodies(record);  // a body that had it as a part must not keep its shape
        impl_->tracker.forget(record.id);
        impl_->colliders.erase(it);
    }
    collider.link_.reset();
}

void PhysicsWorld::add(Rigidbody& body) {
    if (body.link_.world) return;
    auto record = std::make_unique<BodyRecord>();
    record->body = &body;
    record->id = impl_->nextId++;
    body.link_.world = this;
    body.link_.id = record->id;
    impl_->bodies.emplace(record->id, std::move(record));
}

void PhysicsWorld::remove(Rigidbody& body) {
    if (body.link_.world != this) return;
    auto it = impl_->bodies.find(body.link_.id);
    if (it != impl_->bodies.end()) {
        impl_->dropBody(*it->second);
        impl_->bodies.erase(it);
    }
    body.link_.reset();
}

void PhysicsWorld::add(Joint& joint) {
    if (joint.link_.world) return;
    auto record = std::make_unique<JointRecord>();
    record->joint = &joint;
    record->id = impl_->nextId++;
    joint.link_.world = this;
    joint.link_.id = record->id;
    impl_->joints.emplace(record->id, std::move(record));
}

void PhysicsWorld::remove(Joint& joint) {
    if (joint.link_.world != this) return;
    auto it = impl_->joints.find(joint.link_.id);
    if (it != impl_->joints.end()) {
        impl_->dropConstraint(*it->second);
        impl_->joints.erase(it);
    }
    joint.link_.reset();
}

int PhysicsWorld::step(double deltaSeconds) {
    if (deltaSeconds > 0.0) accumulator_ += deltaSeconds;
    int steps = 0;
    while (accumulator_ + 1e-9 >= kFixedStep && steps < kMaxStepsPerFrame) {
        accumulator_ -= kFixedStep;
        impl_->sync();
        for (auto& [id, body] : impl_->bodies) impl_->applyForces(*body);
        impl_->world.stepSimulation(static_cast<btScalar>(kFixedStep), 0, static_cast<btScalar>(kFixedStep));
        ++stepCount_;
        ++steps;
        impl_->writeBack();
        impl_->collectBrokenJoints();
        deliverEvents();
    }
    if (steps == kMaxStepsPerFrame) accumulator_ = std::min(accumulator_, kFixedStep);
    ++impl_->frame;
    return steps;
}

void PhysicsWorld::deliverEvents() {
    const auto events = impl_->tracker.update(impl_->touchingPairs());
    deliverContactEvents(events);
    auto broken = std::move(impl_->broken);
    impl_->broken.clear();
    for (auto& [ref, force] : broken) {
        Joint* joint = ref.get();
        if (!joint || joint->gameObject().isDestroyed()) continue;
        GameObject& object = joint->gameObject();
        object.destroyComponent(*joint);
        std::vector<Ref<Component>> listeners;
        for (Component* component : object.components())
            if (dynamic_cast<PhysicsListener*>(component)) listeners.emplace_back(component);
        for (const Ref<Component>& listener : listeners) {
            Component* component = listener.get();
            if (!component || object.isDestroyed()) break;
            dynamic_cast<PhysicsListener*>(component)->onJointBreak(force);
        }
    }
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) {
    impl_->sync();
    auto hits = impl_->raycast(ray, maxDistance, mask, triggers, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers) {
    impl_->sync();
    return impl_->raycast(ray, maxDistance, mask, triggers, false);
}

}  // namespace atelier
