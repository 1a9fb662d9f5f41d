#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace atelier {

class Scene;

// A named node of a scene: layer, active flag, one Transform and any number of components.
// Only a Scene creates GameObjects, and the scene owns them; hold Ref/ObjectRef handles, not raw pointers,
// across frames.
class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void setLayer(int layer);  // 0..31, std::out_of_range otherwise

    bool activeSelf() const { return active_; }
    void setActive(bool active);
    // Cached until something in the scene is switched on or off or moved to another parent.
    bool activeInHierarchy() const;

    Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    // Creation counter within the scene: later objects have larger ids.
    std::uint64_t id() const { return id_; }
    // True once Scene::destroy was called on this object or one of its current ancestors.
    bool isDestroyed() const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "addComponent takes a Component type");
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }

    // First component of type T in the order they were added (the Transform for T = Transform).
    template <class T>
    T* getComponent() const {
        if constexpr (std::is_same_v<T, Transform>) {
            return &transform_;
        } else {
            for (const auto& component : components_)
                if (auto* found = as<T>(*component)) return found;
            return nullptr;
        }
    }

    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_)
            if (auto* match = as<T>(*component)) found.push_back(match);
        return found;
    }

    // The component as a T, or null. Classes with a kind are told apart by it, without a cast
    // through the run-time type information.
    template <class T>
    static T* as(Component& component) {
        if constexpr (KindedComponent<T>) {
            if (component.componentKind() != componentKindOf<typename T::KindAs>()) return nullptr;
            if constexpr (std::is_same_v<T, typename T::KindAs>)
                return static_cast<T*>(&component);
            else
                return dynamic_cast<T*>(&component);
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    // This object first, then its descendants depth-first; objects inactive in the hierarchy are skipped
    // unless includeInactive.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        T* result = nullptr;
        visit(includeInactive, [&result](const GameObject& object) {
            result = object.getComponent<T>();
            return result == nullptr;
        });
        return result;
    }

    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        visit(includeInactive, [&result](const GameObject& object) {
            for (T* found : object.getComponents<T>()) result.push_back(found);
            return true;
        });
        return result;
    }

    std::vector<Component*> components() const;

    // Deferred like objects: the component stays until the end-of-frame flush, then onDestroy runs and it is
    // released. The component must belong to this object (std::invalid_argument otherwise).
    void destroyComponent(Component& component);

  private:
    friend class Scene;

    GameObject(Scene& scene, std::string name, std::uint64_t id);

    void attach(std::shared_ptr<Component> component);
    // Walks this object and its descendants depth-first while `keepGoing` returns true.
    template <class F>
    bool visit(bool includeInactive, F&& keepGoing) const {
        if (!includeInactive && !activeInHierarchy()) return true;
        if (!keepGoing(*this)) return false;
        for (std::size_t i = 0; i < transform_.childCount(); ++i)
            if (!transform_.child(i).gameObject().visit(includeInactive, keepGoing)) return false;
        return true;
    }

    Scene* scene_;
    std::string name_;
    std::uint64_t id_;
    int layer_ = 0;
    bool active_ = true;
    mutable bool activeInHierarchy_ = true;
    mutable std::uint64_t activeCheckedAt_ = 0;  // the scene's hierarchy version of that answer
    bool destroyRequested_ = false;
    bool destroyCalled_ = false;
    bool released_ = false;
    mutable Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace atelier
