#pragma once
#include <cstdint>

namespace atelier {

class PhysicsWorld;

// A physics component's place in its scene's world. Copies (instantiated trees) start unregistered and join
// the world of the scene they are added to.
struct PhysicsLink {
    PhysicsLink() = default;
    PhysicsLink(const PhysicsLink&) {}
    PhysicsLink& operator=(const PhysicsLink&) { return *this; }

    void reset() {
        world = nullptr;
        id = 0;
    }

    PhysicsWorld* world = nullptr;
    std::uint64_t id = 0;  // registration order within the world
};

}  // namespace atelier
