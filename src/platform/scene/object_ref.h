#pragma once
#include <map>
#include <memory>
#include <type_traits>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace atelier {

// A handle to a GameObject that reads as empty once the object has been released (at the end-of-frame flush
// after destroy, or with its scene). It never hands out a pointer to a released object.
class ObjectRef {
  public:
    using element_type = GameObject;

    ObjectRef() = default;
    ObjectRef(GameObject& object) : object_(object.weak_from_this()) {}  // NOLINT: implicit on purpose
    ObjectRef(GameObject* object)
        : object_(object ? object->weak_from_this() : std::weak_ptr<GameObject>()) {}

    GameObject* get() const { return object_.lock().get(); }
    explicit operator bool() const { return get() != nullptr; }
    GameObject* operator->() const { return get(); }
    GameObject& operator*() const { return *get(); }
    void reset() { object_.reset(); }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }
    friend bool operator==(const ObjectRef& a, const GameObject* b) { return a.get() == b; }

  private:
    std::weak_ptr<GameObject> object_;
};

// A handle to a component (or to an object's Transform) that reads as empty once the component or its object
// has been released.
template <class T>
class Ref {
  public:
    using element_type = T;

    Ref() = default;
    Ref(T& target) : target_(share(target)) {}  // NOLINT: implicit on purpose
    Ref(T* target) : target_(target ? share(*target) : std::shared_ptr<T>()) {}

    T* get() const { return target_.lock().get(); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { target_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    static std::shared_ptr<T> share(T& target) {
        if constexpr (std::is_base_of_v<Transform, T>) {
            // A Transform lives inside its object: share the object's lifetime.
            auto owner = target.gameObject().shared_from_this();
            return std::shared_ptr<T>(owner, &target);
        } else if constexpr (std::is_base_of_v<GameObject, T>) {
            return target.shared_from_this();
        } else {
            static_assert(std::is_base_of_v<Component, T>, "Ref holds components, transforms or objects");
            auto self = static_cast<const Component&>(target).self_.lock();
            if (!self) return {};  // not attached to an object: nothing to track
            return std::shared_ptr<T>(self, &target);
        }
    }

    std::weak_ptr<T> target_;
};

// Built while a tree is instantiated: which copy stands for which original. References to things outside
// the copied tree are left as they are.
class ObjectRemap {
  public:
    void add(const GameObject& original, GameObject& copy) { objects_[&original] = &copy; }
    void add(const Component& original, Component& copy) { components_[&original] = &copy; }

    GameObject* copyOf(const GameObject* original) const {
        auto it = objects_.find(original);
        return it == objects_.end() ? nullptr : it->second;
    }
    Component* copyOf(const Component* original) const {
        auto it = components_.find(original);
        return it == components_.end() ? nullptr : it->second;
    }
    Transform* copyOf(const Transform* original) const {
        if (!original) return nullptr;
        GameObject* copy = copyOf(&original->gameObject());
        return copy ? &copy->transform() : nullptr;
    }

    void remap(ObjectRef& ref) const {
        if (GameObject* copy = copyOf(ref.get())) ref = ObjectRef(*copy);
    }

    template <class T>
    void remap(Ref<T>& ref) const {
        T* original = ref.get();
        if (!original) return;
        if constexpr (std::is_base_of_v<Transform, T> || std::is_base_of_v<GameObject, T>) {
            if (auto* copy = copyOf(original)) ref = Ref<T>(static_cast<T*>(copy));
        } else {
            if (Component* copy = copyOf(static_cast<const Component*>(original)))
                ref = Ref<T>(static_cast<T*>(copy));
        }
    }

    // For plain pointers a component keeps within its own tree; pointers elsewhere come back unchanged.
    template <class T>
    T* remapPointer(T* original) const {
        if (!original) return nullptr;
        if constexpr (std::is_base_of_v<Transform, T> || std::is_base_of_v<GameObject, T>) {
            auto* copy = copyOf(original);
            return copy ? static_cast<T*>(copy) : original;
        } else {
            Component* copy = copyOf(static_cast<const Component*>(original));
            return copy ? static_cast<T*>(copy) : original;
        }
    }

  private:
    std::map<const GameObject*, GameObject*> objects_;
    std::map<const Component*, Component*> components_;
};

}  // namespace atelier
