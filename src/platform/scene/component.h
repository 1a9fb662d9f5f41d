#pragma once
#include <memory>
#include <type_traits>

#include "platform/scene/component_kind.h"

namespace atelier {

class GameObject;
class Transform;
class ObjectRemap;

// Behaviour attached to a GameObject. Components are created by GameObject::addComponent, which wires the
// owner before onAttach runs; a component's constructor cannot reach its object yet.
class Component {
  public:
    Component() = default;
    // A copy (made by clone()) is not attached to anything until the scene adds it to the copied object.
    Component(const Component& other) : enabled(other.enabled) {}
    Component& operator=(const Component& other) {
        enabled = other.enabled;
        return *this;
    }
    virtual ~Component() = default;

    // The owning object. Throws std::logic_error for a component that was never attached.
    GameObject& gameObject() const;
    Transform& transform() const;
    bool isAttached() const { return owner_ != nullptr; }

    // Deep copy used when an object tree is instantiated.
    virtual std::unique_ptr<Component> clone() const = 0;
    // After a whole tree is copied: point references into the original tree at the matching copies.
    virtual void remapReferences(const ObjectRemap&) {}
    // After being added, or after the tree it was cloned into is complete.
    virtual void onAttach() {}
    // When the component, its object or the scene is released (end of frame, after destroy).
    virtual void onDestroy() {}
    // Once per frame while enabled on an object that is active in the hierarchy, if wantsUpdate().
    virtual void onUpdate() {}
    virtual bool wantsUpdate() const { return false; }
    // The kind of the class (see component_kind.h) and whether the scene keeps a list of that kind.
    virtual ComponentKind componentKind() const { return kUnlistedComponent; }
    virtual bool listedByScene() const { return false; }

    bool enabled = true;

  private:
    friend class GameObject;
    friend class Scene;
    template <class T>
    friend class Ref;

    GameObject* owner_ = nullptr;
    std::weak_ptr<Component> self_;
    bool destroyRequested_ = false;
    bool destroyCalled_ = false;
};

// Base for concrete components: clone() copy-constructs the derived type.
template <class Derived>
class ComponentOf : public Component {
  public:
    std::unique_ptr<Component> clone() const override {
        static_assert(std::is_copy_constructible_v<Derived>,
                      "components are copied when a tree is instantiated");
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace atelier
