// Bringing Bullet up to date with the components before a step or a ray cast: collider shapes (rebuilt when
// what they are made of changes, refitted to a skinned mesh's pose), standalone static and trigger objects,
// the compound bodies of rigid bodies with their mass, damping, frozen axes and velocities; then the
// pending forces of a step, and after it the poses and velocities Bullet worked out, written back.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/bullet/bullet_math.h"
#include "platform/bullet/bullet_world_impl.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/game_object.h"

namespace atelier {

namespace {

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

// Drag as the game tunes it (velocity lost per second, applied every step as v *= 1 - drag * dt) in
// Bullet's terms (the share kept per second is 1 - damping).
float bulletDamping(float drag) {
    const double keptPerStep = std::max(0.0, 1.0 - drag * PhysicsWorld::kFixedStep);
    return static_cast<float>(
        std::clamp(1.0 - std::pow(keptPerStep, 1.0 / PhysicsWorld::kFixedStep), 0.0, 1.0));
}

// A skinned renderer on the collider's object that draws this very mesh poses it.
const SkinnedMeshRenderer* posingSkinOf(const Collider& collider) {
    auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider);
    if (!meshCollider) return nullptr;
    auto* renderer = collider.gameObject().getComponent<SkinnedMeshRenderer>();
    if (renderer && meshCollider->sharedMesh &&
        renderer->sharedMesh.get() == meshCollider->sharedMesh.get() && meshCollider->sharedMesh->isSkinned())
        return renderer;
    return nullptr;
}

btVector3 axisFactors(std::uint32_t frozen, std::uint32_t xBit, std::uint32_t yBit, std::uint32_t zBit) {
    return {frozen & xBit ? 0.0f : 1.0f, frozen & yBit ? 0.0f : 1.0f, frozen & zBit ? 0.0f : 1.0f};
}

}  // namespace

void PhysicsWorld::Impl::sync() {
    for (auto& [id, body] : bodies) body->live = isLive(body->body->gameObject());
    for (auto& [id, collider] : colliders) syncCollider(*collider);
    for (auto& [id, body] : bodies) syncBody(*body);
    for (auto& [id, joint] : joints) syncJoint(*joint);
}

void PhysicsWorld::Impl::syncCollider(ColliderRecord& record) {
    Collider& collider = *record.collider;
    record.live = collider.enabled && isLive(collider.gameObject());
    if (!record.live) {
        dropObject(record);
        record.owner = nullptr;
        return;
    }
    const Transform& transform = collider.transform();
    const Vector3 scale = transform.lossyScale();
    const ShapeKey key = shapeKeyOf(collider, scale);

    // A skinned renderer drawing this mesh poses it; the pose is read once a frame.
    const SkinnedMeshRenderer* skin = posingSkinOf(collider);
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
    const WorldPose pose = worldPose(transform);
    record.world = poseToBt(pose.position, pose.rotation) * record.offset;

    Rigidbody* owner = collider.attachedRigidbody();
    BodyRecord* ownerRecord = recordOf(owner);
    if (ownerRecord && !ownerRecord->live) ownerRecord = nullptr, owner = nullptr;
    record.owner = owner;

    if (owner && !collider.isTrigger) {
        dropObject(record);
        const WorldPose bodyPose = worldPose(owner->transform());
        ownerRecord->wanted.push_back(&record);
        ownerRecord->wantedOffsets.push_back(poseToBt(bodyPose.position, bodyPose.rotation).inverse() *
                                             record.world);
        return;
    }
    placeStandalone(record);
}

// A collider without a body (or a trigger) is a static object of its own.
void PhysicsWorld::Impl::placeStandalone(ColliderRecord& record) {
    const Collider& collider = *record.collider;
    if (!record.object) {
        record.object = std::make_unique<btCollisionObject>();
        record.object->setCollisionShape(record.shape->shape.get());
        record.tag = ObjectTag{&record, nullptr};
        record.object->setUserPointer(&record.tag);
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
    // Only a trigger that rides on a body stays awake: it meets other standalone objects, which Bullet pairs
    // only while one side is awake. An object on its own sleeps, so Bullet leaves its bounds alone; they are
    // renewed below when it moves and when its posed mesh is refitted.
    const int activation = record.owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING;
    if (record.object->getActivationState() != activation) record.object->forceActivationState(activation);
    if (!(record.object->getWorldTransform() == record.world)) {
        record.object->setWorldTransform(record.world);
        record.object->setInterpolationWorldTransform(record.world);
        world.updateSingleAabb(record.object.get());
    }
}

void PhysicsWorld::Impl::buildBody(BodyRecord& record) {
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
    const WorldPose pose = worldPose(body.transform());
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

void PhysicsWorld::Impl::syncBody(BodyRecord& record) {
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
    const WorldPose pose = worldPose(body.transform());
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

void PhysicsWorld::Impl::applyForces(BodyRecord& record) {
    Rigidbody& body = *record.body;
    if (record.rigid && !body.isKinematic()) {
        const btVector3 force = toBt(body.pendingForce_ + body.pendingAcceleration_ * body.mass());
        if (!force.isZero()) record.rigid->applyCentralForce(force);
        const Vector3 angular = body.pendingTorque_ + body.pendingAngularAcceleration_;
        if (angular != Vector3(0.0f))
            record.rigid->setAngularVelocity(record.rigid->getAngularVelocity() +
                                             toBt(angular * static_cast<float>(kFixedStep)));
    }
    body.pendingForce_ = body.pendingAcceleration_ = body.pendingTorque_ = body.pendingAngularAcceleration_ =
        Vector3(0.0f);
}

void PhysicsWorld::Impl::writeBack() {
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

}  // namespace atelier
