#pragma once
// The state behind PhysicsWorld on Bullet: Bullet's world, the records of the scene's colliders, bodies and
// joints, and the steps of bringing Bullet up to date, stepping, reading contacts and casting rays. Its
// member functions are defined by topic: bullet_physics_world.cpp (set-up and teardown),
// bullet_body_sync.cpp, bullet_joints.cpp, bullet_contacts.cpp and bullet_raycast.cpp.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/bullet/bullet_world_records.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/physics_world.h"
#include "platform/render/mesh.h"
#include "platform/scene/object_ref.h"

namespace atelier {

// Pairs Bullet should look at: something must move on at least one side, a body's parts never meet each
// other, and solid pairs need one body that is not kinematic.
struct BulletPairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    BulletPairFilter filter;
    ContactTracker tracker;
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, std::unique_ptr<ColliderRecord>> colliders;
    std::map<std::uint64_t, std::unique_ptr<BodyRecord>> bodies;
    std::map<std::uint64_t, std::unique_ptr<JointRecord>> joints;
    std::vector<std::pair<Ref<Joint>, float>> broken;
    std::uint64_t frame = 0;  // counts step() calls: posed meshes are read once per frame
    Mesh baked;

    Impl();
    ~Impl();

    BodyRecord* recordOf(const Rigidbody* body);

    // Teardown (bullet_physics_world.cpp).
    void dropObject(ColliderRecord& record);
    void dropConstraint(JointRecord& record);
    void releaseFromBodies(ColliderRecord& record);
    void dropBody(BodyRecord& record);

    // Before a step or a ray cast: Bullet brought up to date with the components (bullet_body_sync.cpp,
    // joints in bullet_joints.cpp).
    void sync();
    void syncCollider(ColliderRecord& record);
    void placeStandalone(ColliderRecord& record);
    void buildBody(BodyRecord& record);
    void syncBody(BodyRecord& record);
    void syncJoint(JointRecord& record);
    void applyForces(BodyRecord& record);

    // After a step.
    void writeBack();
    void collectBrokenJoints();
    std::vector<ContactPair> touchingPairs();

    // Ray casts (bullet_raycast.cpp).
    std::vector<RaycastHit> raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers,
                                    bool nearestOnly);
};

}  // namespace atelier
