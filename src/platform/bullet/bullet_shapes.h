#pragma once
#include <memory>
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/render/mesh.h"

class btCollisionShape;
class btTriangleIndexVertexArray;
class btBvhTriangleMeshShape;

namespace atelier {

class Collider;

// The Bullet shape of one collider at one scale, with the triangle data a mesh shape points into.
struct BulletShape {
    BulletShape();
    ~BulletShape();
    BulletShape(const BulletShape&) = delete;
    BulletShape& operator=(const BulletShape&) = delete;

    std::unique_ptr<btCollisionShape> shape;
    // Mesh colliders: the mesh (for its texture coordinates) and our own copy of the vertices the shape
    // points into, as posed when the mesh is skinned, so that editing the mesh never pulls them away.
    std::shared_ptr<const Mesh> mesh;
    std::vector<Vector3> vertices;
    bool posed = false;
    std::vector<int> triangleIndices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    btBvhTriangleMeshShape* concave = nullptr;  // the shape, when it is a concave mesh
    Vector3 scale{1.0f};
};

// Builds the shape of a collider whose object has world scale `scale`; returns null (with a warning naming
// the object) for a mesh collider without a usable mesh. `posed`, when given, holds the mesh's vertices as
// posed now.
std::unique_ptr<BulletShape> buildBulletShape(const Collider& collider, Vector3 scale,
                                              const std::vector<Vector3>* posed);

// Moves a concave mesh shape's triangles to a new pose (same vertex count) and refits its tree.
void refitPosedShape(BulletShape& shape, const std::vector<Vector3>& posed);

}  // namespace atelier
