/*
 * Implements scene nodes, which own their components and only mark them for destruction. Changes
 * are reported to the Scene, whose hierarchy version tells whether a cached active answer is still
 * good.
 */
#include "platform/scene/game_object.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/scene/scene.h"

namespace atelier {

GameObject& Component::gameObject() const {
    if (!owner_) throw std::logic_error("Component::gameObject: the component is not attached to an object");
    return *owner_;
}

Transform& Component::transform() const {
    return gameObject().transform();
}

GameObject::GameObject(Scene& scene, std::string name, std::uint64_t id)
    : scene_(&scene), name_(std::move(name)), id_(id), transform_(*this) {}

// Components are let go in reverse of the order they were added.
GameObject::~GameObject() {
    // Release components while the object is still whole, so their destructors may look at it.
    while (!components_.empty()) components_.pop_back();
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range("GameObject::setLayer: layer " + std::to_string(layer) + " on '" + name_ +
                                "' is outside 0..31");
    layer_ = layer;
}

void GameObject::setActive(bool active) {
    // Setting the same value again must not make every cached active answer in the scene stale.
    if (active_ == active) return;
    active_ = active;
    scene_->hierarchyChanged();
}

bool GameObject::activeInHierarchy() const {
    const std::uint64_t version = scene_->hierarchyVersion_;
    // An answer stamped 4 is worked out again at version 5. Parents asked on the way are stamped
    // too, so siblings can reuse their answers.
    if (activeCheckedAt_ == version) return activeInHierarchy_;
    activeInHierarchy_ = active_ && (!transform_.parent_ || transform_.parent_->owner_->activeInHierarchy());
    activeCheckedAt_ = version;
    return activeInHierarchy_;
}

bool GameObject::isDestroyed() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (t->gameObject().destroyRequested_) return true;
    return false;
}

void GameObject::attach(std::shared_ptr<Component> component) {
    component->owner_ = this;
    // Ref locks self_ to track a component, so this must be set before onAttach, where the
    // component may hand out references to itself.
    component->self_ = component;
    Component& added = *component;
    scene_->list(added);
    components_.push_back(std::move(component));
    // Runs last, when the component is owned and listed. It goes through the reference because the
    // pointer was moved from, and it stays valid even if onAttach adds components and the vector
    // grows.
    added.onAttach();
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> result;
    result.reserve(components_.size());
    for (const auto& component : components_) result.push_back(component.get());
    return result;
}

void GameObject::destroyComponent(Component& component) {
    if (component.owner_ != this)
        throw std::invalid_argument("GameObject::destroyComponent: the component does not belong to '" +
                                    name_ + "'");
    // Only flags are set, so getComponent still finds the component until the flush.
    component.destroyRequested_ = true;
    scene_->destroyPending_ = true;
    scene_->structureChanged();
}

}  // namespace atelier
