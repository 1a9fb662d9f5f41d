#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/game_object.h"

namespace atelier {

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

    std::vector<std::shared_ptr<GameObject>> objects_;  // creation order
    std::vector<Transform*> roots_;
    std::uint64_t nextId_ = 1;
    bool destroyPending_ = false;
    bool flushing_ = false;
    const FrameClock* clock_ = nullptr;
    RandomSource* random_ = nullptr;
};

}  // namespace atelier
