#pragma once
// What the Bullet physics world keeps for each collider, body and joint of the scene, and how it reads a
// scene object: whether it takes part and where it stands.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/bullet/bullet_shapes.h"
#include "platform/math/vector_math.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace atelier {

class Joint;
class Rigidbody;

// Only active objects that are not being destroyed take part in the physics.
inline bool isLive(const GameObject& object) {
    return object.activeInHierarchy() && !object.isDestroyed();
}

struct WorldPose {
    Vector3 position{0.0f};
    Quaternion rotation = glm::identity<Quaternion>();
    bool operator==(const WorldPose&) const = default;
};

inline WorldPose worldPose(const Transform& t) {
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
    WorldPose written;  // the pose this body last wrote to its transform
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

}  // namespace atelier
