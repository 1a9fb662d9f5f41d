#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/game_object.h"

namespace atelier {

// The components of one listed kind (see component_kind.h) in the order they were added, as T.
template <class T>
class ListedComponents {
  public:
    explicit ListedComponents(const std::vector<Component*>& items) : items_(&items) {}
    class iterator {
      public:
        explicit iterator(std::vector<Component*>::const_iterator at) : at_(at) {}
        T* operator*() const { return static_cast<T*>(*at_); }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const iterator& other) const { return at_ == other.at_; }

      private:
        std::vector<Component*>::const_iterator at_;
    };
    iterator begin() const { return iterator(items_->begin()); }
    iterator end() const { return iterator(items_->end()); }
    std::size_t size() const { return items_->size(); }
    bool empty() const { return items_->empty(); }

  private:
    const std::vector<Component*>* items_;
};

class FrameClock;
class RandomSource;

class ObjectRemap;

// Owns a world of GameObjects. Destruction is deferred: destroy() marks an object, flushDestroyed() (run by
// the engine at the end of each frame) calls onDestroy and releases it. A template library is simply a scene
// that is never updated; instantiate() copies trees out of it.
class Scene {
  public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Runs onDestroy for everything still alive, then releases it.
    ~Scene();

    // The parent, when given, must belong to this scene (std::invalid_argument otherwise).
    GameObject& createObject(std::string name, Transform* parent = nullptr);

    // Deep-copies `original` and its descendants (names, layers, active flags, local transforms, components)
    // into this scene. Parts already marked for destruction are left out. With a parent and
    // worldPositionStays false the copy's local values equal the original's; otherwise the copy keeps the
    // original's world pose. Cloned components get remapReferences, then onAttach, once the tree is complete.
    GameObject& instantiate(const GameObject& original, Transform* parent = nullptr,
                            bool worldPositionStays = false);

    // Marks an object and its subtree for release at the next flushDestroyed(). Destroying twice is harmless.
    void destroy(GameObject& object);
    void destroyChildren(Transform& transform);
    // Releases what was destroyed: onDestroy for components (children before parents), detach, free.
    void flushDestroyed();

    // onUpdate for every enabled component that wants it, on objects active in the hierarchy and not
    // destroyed, in object creation order. Objects and components added meanwhile start next frame.
    void updateComponents();

    // Every component of a listed class (see component_kind.h) still held by the scene, those marked for
    // destruction and those on inactive objects included, in the order they were added. The list changes
    // when components are added or released: copy it before doing either while walking it.
    template <ListedComponent T>
    ListedComponents<T> listed() const {
        return ListedComponents<T>(listFor(componentKindOf<typename T::KindAs>()));
    }

    // True when `a` comes before `b` walking the hierarchy depth-first over the roots in sibling order (the
    // order getComponentsInChildren finds things in). Costs a walk up both; meant for rare reorderings.
    static bool comesBefore(const GameObject& a, const GameObject& b);

    // Bumped whenever an object or a component is added, released or marked for destruction, or an object
    // is switched on or off, re-parented or re-ordered among its siblings: what lays out the UI keeps its
    // last result while this and the values it read stay the same.
    std::uint64_t structureVersion() const { return structureVersion_; }

    // Root objects in sibling order (creation order unless reordered or re-rooted later).
    std::vector<GameObject*> roots() const;
    // First object active in the hierarchy with exactly this name, depth-first over the roots in order.
    GameObject* find(std::string_view name) const;
    // Objects alive in the scene, including those marked for destruction but not yet released.
    std::size_t size() const { return objects_.size(); }

    // The clock and random source that components which move by themselves (particles, effect animations)
    // run on; the engine sets its own. Without a clock they stand still.
    void setTimeSource(const FrameClock* clock, RandomSource* random) {
        clock_ = clock;
        random_ = random;
    }
    const FrameClock* clock() const { return clock_; }
    RandomSource* random() const { return random_; }

  private:
    friend class GameObject;
    friend class Transform;

    GameObject& makeObject(std::string name);
    GameObject& copyTree(const GameObject& original, ObjectRemap& remap,
                         std::vector<GameObject*>& copiesInOrder);
    void requireOwned(const GameObject& object, const char* what) const;
    bool releaseOnce();
    void list(Component& component);
    void unlist(const Component& component);
    const std::vector<Component*>& listFor(ComponentKind kind) const;
    void hierarchyChanged() {
        ++hierarchyVersion_;
        ++structureVersion_;
    }
    void componentsChanged();
    void structureChanged() { ++structureVersion_; }
    void refreshUpdateList();

    std::vector<std::shared_ptr<GameObject>> objects_;  // creation order
    std::vector<Transform*> roots_;
    std::uint64_t nextId_ = 1;
    bool destroyPending_ = false;
    bool flushing_ = false;
    // Listed components by kind.
    std::vector<std::vector<Component*>> listed_;
    // Bumped whenever an object is switched on or off or changes parent (GameObject caches its answer).
    std::uint64_t hierarchyVersion_ = 1;
    std::uint64_t structureVersion_ = 1;
    // What updateComponents walks, kept while no object or component is added or released.
    struct UpdateEntry {
        std::shared_ptr<GameObject> object;
        std::shared_ptr<Component> component;
    };
    std::vector<UpdateEntry> updateList_;
    bool updateListStale_ = true;
    bool updating_ = false;
    const FrameClock* clock_ = nullptr;
    RandomSource* random_ = nullptr;
};

}  // namespace atelier
