#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"  // Ray

namespace atelier {

class Scene;
class Collider;
class Rigidbody;
class Joint;

// The physics of one scene. Colliders, bodies and joints added to the scene's objects join it by
// themselves; the engine calls step() once a frame, after the tweens. The simulation advances in fixed
// steps of 1/60 s of scaled time (none while time is frozen), so headless runs repeat exactly; after each
// step, bodies write their poses back to their transforms and the step's trigger, collision and joint-break
// callbacks are delivered.
class PhysicsWorld {
  public:
    static constexpr double kFixedStep = 1.0 / 60.0;
    // At most this many steps per frame: a long frame slows the simulation rather than stalling the game.
    static constexpr int kMaxStepsPerFrame = 5;

    explicit PhysicsWorld(Scene& scene);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    // The world of a scene, or none (a template library has no physics).
    static PhysicsWorld* of(const Scene& scene);

    Vector3 gravity() const { return gravity_; }
    void setGravity(Vector3 gravity);

    // Advances by `deltaSeconds` of scaled time; returns the number of fixed steps run.
    int step(double deltaSeconds);
    std::uint64_t stepCount() const { return stepCount_; }

    // The nearest collider on a layer in `mask` that the ray meets within maxDistance. Sees the scene as it
    // is now: transforms, enabled flags and posed meshes changed this frame count.
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = 1e30f, LayerMask mask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider the ray meets, nearest first.
    std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = 1e30f, LayerMask mask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide);

    // Registration, called by the components themselves.
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    void add(Joint& joint);
    void remove(Joint& joint);

    struct Impl;

  private:
    void deliverEvents();

    Scene& scene_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    double accumulator_ = 0.0;
    std::uint64_t stepCount_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace atelier
