#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/math/vector_math.h"

namespace atelier {

class Collider;

// Two colliders touching after a physics step. `normal` points from b towards a.
struct ContactPair {
    Collider* a = nullptr;
    Collider* b = nullptr;
    std::uint64_t idA = 0;
    std::uint64_t idB = 0;
    bool trigger = false;  // at least one of them is a trigger
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    Vector3 relativeVelocity{0.0f};  // velocity of a relative to b
};

// Turns the touching pairs of successive steps into enter, stay and exit events. Pairs are kept by the
// colliders' registration numbers, so events come in the same order on every run.
class ContactTracker {
  public:
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        ContactPair pair;
    };

    // The pairs touching after this step (any order, duplicates allowed); returns the step's events in pair
    // order. A trigger pair gets Stay in every step it touches, the entering one included; a collision pair
    // gets Enter and Exit only.
    std::vector<Event> update(const std::vector<ContactPair>& touching);
    // A collider left the world: its pairs end without an exit event.
    void forget(std::uint64_t colliderId);
    void clear() { previous_.clear(); }

  private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    std::map<Key, ContactPair> previous_;
};

// Hands the events to the PhysicsListener components of both sides (see physics_listener.h).
void deliverContactEvents(const std::vector<ContactTracker::Event>& events);

}  // namespace atelier
