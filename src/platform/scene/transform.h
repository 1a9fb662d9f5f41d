#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/math/vector_math.h"

namespace atelier {

class GameObject;

// Position, rotation and scale of a GameObject relative to its parent, and its place in the hierarchy.
// Every GameObject owns exactly one. World values are composed on demand: parent * T * R * S.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // Hierarchy. A parent must live in the same scene and must not be this transform or one of its
    // descendants (std::invalid_argument otherwise). The transform becomes its new parent's last child.
    Transform* parent() const { return parent_; }
    void setParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    Transform& child(std::size_t index) const;  // std::out_of_range past the end
    // Index among its siblings; for a root, among the scene's roots.
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);  // clamped to the last place
    void setAsLastSibling();

    // Direct children by name, "a/b" walking one level per part; inactive children included.
    Transform* find(std::string_view path) const;
    // First descendant (not this transform itself) with exactly this name, depth-first in sibling order.
    Transform* findRecursive(std::string_view name) const;

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 position) { localPosition_ = position; }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(Quaternion rotation) { localRotation_ = glm::normalize(rotation); }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 scale) { localScale_ = scale; }
    // Read back in [0, 360); the angles given to a setter are not remembered as such.
    Vector3 localEulerAngles() const { return rotationToEuler(localRotation_); }
    void setLocalEulerAngles(Vector3 degrees) { localRotation_ = eulerToRotation(degrees); }

    Vector3 position() const;
    void setPosition(Vector3 position);
    Quaternion rotation() const;
    void setRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotationToEuler(rotation()); }
    void setEulerAngles(Vector3 degrees) { setRotation(eulerToRotation(degrees)); }
    // World scale as far as a vector can hold it (exact unless rotated parents are scaled non-uniformly).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }

    Vector3 transformPoint(Vector3 point) const;
    Vector3 inverseTransformPoint(Vector3 point) const;
    // Directions are rotated only; scale does not apply.
    Vector3 transformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 inverseTransformDirection(Vector3 direction) const;

    glm::mat4 localToWorldMatrix() const;
    // A zero scale axis maps to zero rather than to infinities.
    glm::mat4 worldToLocalMatrix() const;

    // Turns in its own space: rotation = rotation * euler.
    void rotate(Vector3 eulerDegrees);
    // Turns position and rotation about a world-space axis through a world point.
    void rotateAround(Vector3 point, Vector3 axis, float degrees);
    // Points forward (+z) at a world point, keeping up as close to `up` as possible.
    void lookAt(Vector3 worldPoint, Vector3 up = Vector3(0, 1, 0));

  private:
    friend class GameObject;
    friend class Scene;

    glm::mat4 localMatrix() const;
    glm::mat4 localInverseMatrix() const;
    // Sets the local values so that the world pose becomes the given one under the current parent.
    void applyWorldPose(Vector3 worldPosition, Quaternion worldRotation, const glm::mat4& worldMatrix);
    void detachFromParent();
    void attachTo(Transform* parent);
    std::vector<Transform*>& siblings() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = glm::identity<Quaternion>();
    Vector3 localScale_{1, 1, 1};
};

}  // namespace atelier
