/*
 * Keeps each object's local position, rotation and scale, and derives world values from them by
 * walking up the parent chain on every call, so a deep hierarchy costs more and no cached pose can
 * go stale. World setters work the other way, pulling the given value back through the parent
 * before storing it. The tree is held twice, as a parent pointer and as an entry in either the
 * parent's child list or the scene's root list, and both must change together. Hierarchy edits
 * also bump counters on the scene, which other code uses to notice a change; pose edits do not.
 */
#include "platform/scene/transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace atelier {

namespace {

// A zero scale axis has no inverse; mapping it to zero keeps world-to-local finite.
float safeReciprocal(float value) {
    // Both 0 and -0 give 0, while 0.5 gives 2.
    return value == 0.0f ? 0.0f : 1.0f / value;
}

}  // namespace

Transform& Transform::child(std::size_t index) const {
    if (index >= children_.size())
        throw std::out_of_range("Transform::child: index " + std::to_string(index) + " of " +
                                std::to_string(children_.size()) + " children on '" + owner_->name() + "'");
    return *children_[index];
}

std::vector<Transform*>& Transform::siblings() const {
    // The answer follows parent_ as it is now, so callers must mind whether they ask before or
    // after changing it.
    return parent_ ? parent_->children_ : owner_->scene().roots_;
}

void Transform::detachFromParent() {
    // Fetched while parent_ still names the old parent; once it is null, this would be the root
    // list and the old entry would stay behind.
    auto& list = siblings();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    parent_ = nullptr;
    owner_->scene().hierarchyChanged();
}

void Transform::attachTo(Transform* parent) {
    // Set first so that siblings() yields the new list. Nothing is removed from an old list here,
    // so a transform already in one must be detached beforehand or it would be listed twice.
    parent_ = parent;
    siblings().push_back(this);
    owner_->scene().hierarchyChanged();
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent) {
        if (&parent->owner_->scene() != &owner_->scene())
            throw std::invalid_argument("Transform::setParent: '" + parent->owner_->name() +
                                        "' belongs to another scene than '" + owner_->name() + "'");
        for (const Transform* t = parent; t; t = t->parent_)
            if (t == this)
                throw std::invalid_argument("Transform::setParent: '" + owner_->name() +
                                            "' cannot become a child of itself or of its own descendant");
    }
    // The world pose has to be read before the move, since afterwards the same local values mean a
    // different place.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const glm::mat4 worldMatrix = localToWorldMatrix();
    detachFromParent();
    attachTo(parent);
    if (worldPositionStays) applyWorldPose(worldPosition, worldRotation, worldMatrix);
}

void Transform::applyWorldPose(Vector3 worldPosition, Quaternion worldRotation,
                               const glm::mat4& worldMatrix) {
    if (!parent_) {
        localPosition_ = worldPosition;
        localRotation_ = glm::normalize(worldRotation);
    } else {
        localPosition_ = parent_->inverseTransformPoint(worldPosition);
        localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * worldRotation);
    }
    // The scale that, with the chosen rotation, comes closest to the old world matrix under the new parent.
    const glm::mat3 local = glm::mat3(parent_ ? parent_->worldToLocalMatrix() * worldMatrix : worldMatrix);
    // Undoing the rotation of a matrix R * S leaves S on the diagonal. Reading the diagonal rather
    // than column lengths keeps negative scales; any shear sits off the diagonal and is dropped.
    // localRotation_ must therefore be set before this step.
    const glm::mat3 unrotated = glm::mat3_cast(glm::conjugate(localRotation_)) * local;
    localScale_ = Vector3(unrotated[0][0], unrotated[1][1], unrotated[2][2]);
}

std::size_t Transform::siblingIndex() const {
    const auto& list = siblings();
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::setSiblingIndex(std::size_t index) {
    auto& list = siblings();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The index counts places after removal: in A, B, C, moving A to 2 gives B, C, A, and 3 is
    // clamped to 2.
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), this);
    // The parent is unchanged, so hierarchyVersion_ can stay and only the structure counter moves.
    owner_->scene().structureChanged();
}

void Transform::setAsLastSibling() {
    setSiblingIndex(siblings().size());
}

Transform* Transform::find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* current = this;
    while (true) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first match on a level is final: if two children are called "a" and only the second
        // holds "b", "a/b" yields null.
        for (const Transform* c : current->children_) {
            if (c->owner_->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        if (slash == std::string_view::npos) return const_cast<Transform*>(next);
        current = next;
        path.remove_prefix(slash + 1);
    }
}

Transform* Transform::findRecursive(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->owner_->name() == name) return c;
        // A match deep under the first child wins over a direct second child.
        if (Transform* found = c->findRecursive(name)) return found;
    }
    return nullptr;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vector3 position) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(position) : position;
}

Quaternion Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::setRotation(Quaternion rotation) {
    rotation = glm::normalize(rotation);
    // World rotation is parent * local, so the parent's inverse goes on the left.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * rotation) : rotation;
}

Vector3 Transform::lossyScale() const {
    const glm::mat3 unrotated = glm::mat3_cast(glm::conjugate(rotation())) * glm::mat3(localToWorldMatrix());
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

Vector3 Transform::transformPoint(Vector3 point) const {
    return Vector3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}

Vector3 Transform::inverseTransformPoint(Vector3 point) const {
    return Vector3(worldToLocalMatrix() * glm::vec4(point, 1.0f));
}

Vector3 Transform::inverseTransformDirection(Vector3 direction) const {
    return glm::inverse(rotation()) * direction;
}

glm::mat4 Transform::localMatrix() const {
    return glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
           glm::scale(glm::mat4(1.0f), localScale_);
}

glm::mat4 Transform::localInverseMatrix() const {
    const Vector3 inverseScale(safeReciprocal(localScale_.x), safeReciprocal(localScale_.y),
                               safeReciprocal(localScale_.z));
    // The inverse of T * R * S takes the factors in reverse; the conjugate equals the inverse for
    // a unit quaternion.
    return glm::scale(glm::mat4(1.0f), inverseScale) * glm::mat4_cast(glm::conjugate(localRotation_)) *
           glm::translate(glm::mat4(1.0f), -localPosition_);
}

glm::mat4 Transform::localToWorldMatrix() const {
    return parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return parent_ ? localInverseMatrix() * parent_->worldToLocalMatrix() : localInverseMatrix();
}

void Transform::rotate(Vector3 eulerDegrees) {
    localRotation_ = glm::normalize(localRotation_ * eulerToRotation(eulerDegrees));
}

void Transform::rotateAround(Vector3 point, Vector3 axis, float degrees) {
    // Written as a negated comparison so that a NaN length is turned away too.
    if (!(glm::length(axis) > 1e-12f)) return;
    const Quaternion turn = angleAxisDegrees(degrees, axis);
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

void Transform::lookAt(Vector3 worldPoint, Vector3 up) {
    const Vector3 toTarget = worldPoint - position();
    const float distance = glm::length(toTarget);
    if (!(distance > 1e-6f)) return;  // looking at our own position: no direction to face
    const Vector3 forward = toTarget / distance;
    // When `up` is parallel to the view direction, fall back on other ups so the result stays a rotation.
    const Vector3 candidates[] = {up, this->up(), Vector3(0, 0, 1), Vector3(1, 0, 0)};
    Vector3 right(0);
    for (const Vector3& candidate : candidates) {
        // For an unrotated transform looking straight up with the default up, the first two
        // candidates give zero and (0, 0, 1) gives right = (-1, 0, 0).
        right = glm::cross(candidate, forward);
        if (glm::length(right) > 1e-4f) break;
    }
    right = glm::normalize(right);
    const Vector3 trueUp = glm::cross(forward, right);
    setRotation(glm::quat_cast(glm::mat3(right, trueUp, forward)));
}

}  // namespace atelier
