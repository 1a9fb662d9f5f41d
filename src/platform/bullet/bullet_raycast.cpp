// Ray casts on Bullet: Bullet's broadphase finds the objects whose bounds the ray crosses, then each
// collider is tested on its own so that layers, triggers and triangles are exact; mesh hits carry their
// triangle, barycentric position and texture coordinates.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/bullet/bullet_math.h"
#include "platform/bullet/bullet_world_impl.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/triangle_uv.h"
#include "platform/scene/game_object.h"

namespace atelier {

namespace {

// Collects the objects whose bounds the ray crosses; the exact tests are ours, collider by collider.
struct CandidateCallback : btCollisionWorld::RayResultCallback {
    std::vector<const btCollisionObject*> found;
    // The broadphase calls this for each proxy the ray reaches; recording the object and refusing
    // it keeps Bullet from running its own shape test.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const_cast<CandidateCallback*>(this)->found.push_back(
            static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return false;
    }
    // The base declares this pure virtual, so it needs a body; since needsCollision refuses each
    // object, rayTest has no result to hand over here.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return 1.0f; }
};

// The nearest hit of a ray on one shape, with the triangle for meshes.
struct NearestCallback : btCollisionWorld::RayResultCallback {
    btVector3 normal;
    int triangle = -1;
    // Shrinking m_closestHitFraction makes Bullet drop later hits that lie farther along, so the
    // last one accepted is the nearest. Setting m_collisionObject is what makes hasHit() true.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Convex shapes come without shape info, so their index stays -1 and raycast skips the
        // triangle lookup.
        triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return result.m_hitFraction;
    }
};

}  // namespace

std::vector<RaycastHit> PhysicsWorld::Impl::raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                                    QueryTriggers triggers, bool nearestOnly) {
    std::vector<RaycastHit> hits;
    const float length = glm::length(ray.direction);
    // The negated comparisons also reject NaN, which a plain "<= 0" would let through. A zero
    // direction or a zero distance gives an empty result.
    if (!(length > 0.0f) || !(maxDistance > 0.0f) || !std::isfinite(length)) return hits;
    const Vector3 direction = ray.direction / length;
    // An infinite maxDistance would give Bullet an end point that is not finite; here it becomes
    // 1e7.
    const float reach = std::min(maxDistance, 1e7f);
    const btVector3 from = toBt(ray.origin);
    const btVector3 to = toBt(ray.origin + direction * reach);

    CandidateCallback candidates;
    world.rayTest(from, to, candidates);
    // One object can be found more than once, and unique removes neighbours only, so equal
    // pointers must be brought together first. Sorting by broadphase id also makes the order
    // independent of how the tree was walked.
    std::sort(candidates.found.begin(), candidates.found.end(),
              [](const btCollisionObject* x, const btCollisionObject* y) {
                  return x->getBroadphaseHandle()->getUid() < y->getBroadphaseHandle()->getUid();
              });
    candidates.found.erase(std::unique(candidates.found.begin(), candidates.found.end()),
                           candidates.found.end());

    // The caller passes the placement because a body's part stands at the body's transform times
    // its child transform, not at the object's own.
    auto test = [&](const btCollisionObject* object, ColliderRecord& record, const btTransform& at) {
        Collider& collider = *record.collider;
        // The layer is that of the collider's own object, which may differ from the layer of the
        // body it belongs to.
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
        // The fraction runs along the clamped ray: 0.25 of a reach of 20 is a distance of 5,
        // whatever length the caller's direction had.
        hit.distance = nearest.m_closestHitFraction * reach;
        hit.point = ray.origin + direction * hit.distance;
        Vector3 normal = fromBt(nearest.normal);
        // A zero normal is left as it is, since normalizing it would divide by zero.
        if (glm::length(normal) > 0.0f) normal = glm::normalize(normal);
        if (glm::dot(normal, direction) > 0.0f) normal = -normal;  // a back face still faces the ray
        hit.normal = normal;
        if (record.shape->concave && nearest.triangle >= 0) {
            // The stored vertices are unscaled, so the hit point is taken back through the
            // placement and then the scale: 3 along an axis scaled by 2 becomes 1.5. The floor
            // keeps a flattened axis from dividing by zero.
            const Vector3 local =
                fromBt(at.inverse() * toBt(hit.point)) / glm::max(record.shape->scale, Vector3(1e-12f));
            const TriangleSample sample =
                sampleTriangle(record.shape->vertices, record.shape->mesh->uvs, record.shape->mesh->indices,
                               nearest.triangle, local);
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
            // A collider standing alone has a Bullet object to itself, so that object's transform
            // is the placement.
            test(object, *tag->collider, object->getWorldTransform());
        } else if (tag->body->compound) {
            // Parts are kept in the compound's child order, so one index serves both; a change to
            // either list must keep them aligned.
            for (std::size_t i = 0; i < tag->body->parts.size(); ++i)
                test(object, *tag->body->parts[i],
                     object->getWorldTransform() *
                         tag->body->compound->getChildTransform(static_cast<int>(i)));
        }
    }
    // Candidates come in id order, not by distance, so even a nearest-only query tests them all
    // before sorting. The stable sort leaves hits at equal distance in id order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    if (nearestOnly && hits.size() > 1) hits.resize(1);
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) {
    // Bullet must be brought up to date first, or the ray would meet colliders where they stood at
    // the previous sync.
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
