/*
 * Turns box, sphere and mesh colliders into Bullet shapes, with the object's scale built in. A
 * mesh is checked first, then becomes either a convex hull or a triangle tree that reads vertex
 * and index arrays held by the same BulletShape. Those arrays must therefore outlive the tree and
 * stay where they are. When a skinned mesh changes pose, the vertices are overwritten in place and
 * the tree is refitted instead of built again.
 */
#include "platform/bullet/bullet_shapes.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <spdlog/spdlog.h>

#include "platform/bullet/bullet_math.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/scene/game_object.h"

namespace atelier {

namespace {

// Bullet's default margin of 4 cm swallows small shapes (a 3 cm fur piece); keep it a fraction of the shape.
constexpr float kDefaultMargin = 0.04f;

// Takes a tenth of the extent within fixed limits: 0.03 gives 0.003, 1.0 is held at 0.04, and a
// flat shape with extent 0 still gets 0.0001.
float marginFor(float smallestExtent) {
    return std::clamp(smallestExtent * 0.1f, 1e-4f, kDefaultMargin);
}

// The checks run in order, each relying on the one before; a false result makes buildBulletShape
// return null.
bool meshUsable(const Collider& collider, const Mesh* mesh) {
    const std::string& name = collider.gameObject().name();
    if (!mesh || mesh->positions.empty() || mesh->indices.size() < 3) {
        spdlog::warn("mesh collider on '{}': no mesh to stand on; it is left out of the physics", name);
        return false;
    }
    if (mesh->indices.size() % 3 != 0) {
        spdlog::warn("mesh collider on '{}': {} indices are not whole triangles; left out", name,
                     mesh->indices.size());
        return false;
    }
    const std::size_t count = mesh->positions.size();
    // Bullet reads vertices through these indices without checking them, so a single bad one would
    // read past the array.
    for (std::size_t i = 0; i < mesh->indices.size(); ++i)
        if (mesh->indices[i] >= count) {
            spdlog::warn("mesh collider on '{}': index {} at {} is past its {} vertices; left out", name,
                         mesh->indices[i], i, count);
            return false;
        }
    return true;
}

void meshBounds(const std::vector<Vector3>& positions, Vector3 scale, btVector3& low, btVector3& high) {
    // Starting inverted lets the first vertex set both corners.
    Vector3 lo(1e30f), hi(-1e30f);
    for (Vector3 p : positions) {
        lo = glm::min(lo, p * scale);
        hi = glm::max(hi, p * scale);
    }
    // The padding is one percent of the size on each side, so 2 units wide grows by 0.02 each way;
    // the minimum gives a flat mesh a box with some thickness.
    const Vector3 pad = glm::max((hi - lo) * 0.01f, Vector3(1e-4f));
    low = toBt(lo - pad);
    high = toBt(hi + pad);
}

}  // namespace

// Both are defined here because the header only forward-declares the Bullet types, and deleting
// through the unique_ptrs needs them complete.
BulletShape::BulletShape() = default;
// Members are destroyed in reverse order of declaration, which would free the triangles before the
// shape; the explicit resets turn that round.
BulletShape::~BulletShape() {
    shape.reset();  // the mesh shape points into the triangle arrays: it goes first
    triangles.reset();
}

std::unique_ptr<BulletShape> buildBulletShape(const Collider& collider, Vector3 scale,
                                              const std::vector<Vector3>* posed) {
    auto out = std::make_unique<BulletShape>();
    // A mirrored scale of -2 is built as 2. The stored value is the one later used for refitting
    // and for mapping ray hits back to the mesh.
    scale = glm::abs(scale);
    out->scale = scale;
    switch (collider.kind()) {
        case Collider::Kind::Box: {
            // Bullet wants half extents: a size of 1 at scale 3 gives 1.5.
            const Vector3 half = glm::abs(static_cast<const BoxCollider&>(collider).size) * 0.5f * scale;
            auto box = std::make_unique<btBoxShape>(toBt(glm::max(half, Vector3(1e-5f))));
            // marginFor expects a full extent, hence the doubling.
            box->setMargin(marginFor(std::min({half.x, half.y, half.z}) * 2.0f));
            out->shape = std::move(box);
            break;
        }
        case Collider::Kind::Sphere: {
            // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 2, 1)
            // becomes 1.
            const float radius = std::abs(static_cast<const SphereCollider&>(collider).radius) *
                                 std::max({scale.x, scale.y, scale.z});
            out->shape = std::make_unique<btSphereShape>(std::max(radius, 1e-5f));
            break;
        }
        case Collider::Kind::Mesh: {
            const auto& meshCollider = static_cast<const MeshCollider&>(collider);
            if (!meshUsable(collider, meshCollider.sharedMesh.get())) return nullptr;
            out->mesh = meshCollider.sharedMesh;
            // A pose with another vertex count would not fit the mesh's indices, so the mesh's own
            // positions are used instead.
            out->posed = posed && posed->size() == out->mesh->positions.size();
            out->vertices = out->posed ? *posed : out->mesh->positions;
            const std::vector<Vector3>& positions = out->vertices;
            if (meshCollider.convex) {
                auto hull = std::make_unique<btConvexHullShape>();
                // Passing false puts off the bounds update for each point; recalcLocalAabb does it
                // once at the end.
                for (Vector3 p : positions) hull->addPoint(toBt(p), false);
                hull->setLocalScaling(toBt(scale));
                hull->recalcLocalAabb();
                btVector3 low, high;
                hull->getAabb(btTransform::getIdentity(), low, high);
                const btVector3 extent = high - low;
                // A hull's margin lies outside its points: keep it thin.
                hull->setMargin(marginFor(std::min({extent.x(), extent.y(), extent.z()})) * 0.25f);
                out->shape = std::move(hull);
            } else {
                // Copied into int because the array is declared as PHY_INTEGER below.
                out->triangleIndices.assign(out->mesh->indices.begin(), out->mesh->indices.end());
                // This describes memory without copying it: three ints to a triangle, one Vector3
                // to a vertex. Resizing either vector later would leave Bullet with dangling
                // pointers.
                btIndexedMesh part;
                part.m_numTriangles = static_cast<int>(out->triangleIndices.size() / 3);
                part.m_triangleIndexBase =
                    reinterpret_cast<const unsigned char*>(out->triangleIndices.data());
                part.m_triangleIndexStride = 3 * sizeof(int);
                part.m_numVertices = static_cast<int>(positions.size());
                part.m_vertexBase = reinterpret_cast<const unsigned char*>(positions.data());
                part.m_vertexStride = sizeof(Vector3);
                part.m_indexType = PHY_INTEGER;
                part.m_vertexType = PHY_FLOAT;
                out->triangles = std::make_unique<btTriangleIndexVertexArray>();
                out->triangles->addIndexedMesh(part, PHY_INTEGER);
                // Scaling happens as Bullet reads the triangles, so the stored vertices stay in
                // mesh space.
                out->triangles->setScaling(toBt(scale));
                btVector3 low, high;
                meshBounds(positions, scale, low, high);
                // The first true asks for a quantized tree, which packs coordinates relative to
                // the given bounds, so they must enclose all scaled vertices; the second builds
                // the tree at once.
                auto concave =
                    std::make_unique<btBvhTriangleMeshShape>(out->triangles.get(), true, low, high, true);
                out->concave = concave.get();
                out->shape = std::move(concave);
            }
            break;
        }
    }
    return out;
}

void refitPosedShape(BulletShape& shape, const std::vector<Vector3>& posed) {
    // Boxes, spheres and hulls have no tree to refit, and a different vertex count would need a
    // new shape; both cases leave the shape untouched.
    if (!shape.concave || posed.size() != shape.vertices.size()) return;
    // The triangle array points at the vector's storage, which keeps its size and place.
    std::copy(posed.begin(), posed.end(), shape.vertices.begin());
    btVector3 low, high;
    meshBounds(shape.vertices, shape.scale, low, high);
    // Refitting updates the node bounds and keeps the tree's structure, so the new bounds must be
    // measured after the copy.
    shape.concave->refitTree(low, high);
}

}  // namespace atelier
