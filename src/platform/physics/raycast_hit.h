#pragma once
#include "platform/math/vector_math.h"

namespace atelier {

class Collider;
class Rigidbody;
class Transform;

// The nearest thing a ray met. Pointers are valid for the rest of the frame (objects are released at its
// end).
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
    // The body's transform when the collider belongs to one, else the collider's own.
    Transform* transform = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // facing the ray's origin
    float distance = 0.0f;
    // Mesh colliders that are not convex: the triangle hit and the interpolated first texture coordinates
    // on the mesh as it is posed now. Other colliders: -1 and (0, 0).
    int triangleIndex = -1;
    Vector2 textureCoord{0.0f};
    Vector3 barycentric{0.0f};
};

// Whether a query sees trigger colliders (by default it does).
enum class QueryTriggers { Collide, Ignore };

}  // namespace atelier
