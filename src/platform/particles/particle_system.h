#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector_math.h"
#include "platform/random/random_source.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace atelier {

// A value picked uniformly between two bounds for every new particle.
struct ParticleRange {
    float min = 1.0f;
    float max = 1.0f;
};

// A number of particles sent out at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
};

// One live particle, in the system's own space.
struct Particle {
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    Color color;
    float size = 1.0f;
    float rotation = 0.0f;  // degrees about the view axis
    float spin = 0.0f;      // degrees per second
    float age = 0.0f;
    float lifetime = 1.0f;
};

// A small particle system that draws itself: camera-facing quads in one mesh of its own, rebuilt every
// frame. Particles live in the system's own space (the effect moves and scales as a whole), fall with
// `gravity`, and fade and shrink towards the end of their life. It runs in the component-update phase on
// the game clock (effect_time.h); its random numbers come from its own generator, seeded from `randomSeed`
// or, when that is 0, from the engine's RandomSource when it starts playing, so that a run repeats exactly.
class ParticleSystem : public Renderer {
  public:
    ParticleSystem() = default;
    // A copy has the same settings but no particles, and plays on attach if `playOnAwake`.
    ParticleSystem(const ParticleSystem& other);
    ParticleSystem& operator=(const ParticleSystem&) = delete;
    std::unique_ptr<Component> clone() const override { return std::make_unique<ParticleSystem>(*this); }

    // Settings (as authored in the effect templates).
    float duration = 1.0f;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    ParticleRange startLifetime{1.0f, 1.0f};
    ParticleRange startSpeed{1.0f, 1.0f};
    ParticleRange startSize{0.1f, 0.1f};
    ParticleRange startRotation{0.0f, 0.0f};  // degrees
    ParticleRange spinSpeed{0.0f, 0.0f};      // degrees per second
    Color startColor = Color::white();
    Color startColorAlt = Color::white();  // each particle's colour lies between the two
    float rateOverTime = 10.0f;            // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 500;
    float gravity = 0.0f;  // downward acceleration along the system's -y, units per second squared
    float drag = 0.0f;     // share of speed lost per second
    // Where particles start: a sphere (or, with flatZ, a disc in the x-y plane) of this radius, heading
    // outwards within `coneAngle` degrees of `direction` (180: every way).
    float shapeRadius = 0.0f;
    bool flatZ = false;
    Vector3 direction{0, 1, 0};
    float coneAngle = 180.0f;
    // Over a particle's life: alpha falls to 0 from `fadeStart` (share of life) on; size goes to
    // `endSizeScale` times its start; a short grow-in over `growIn` of life.
    float fadeStart = 0.6f;
    float endSizeScale = 1.0f;
    float growIn = 0.0f;
    std::uint64_t randomSeed = 0;

    // Starts (or restarts after a stop) emitting; particles already alive carry on.
    void play();
    // Stops emitting; live particles finish their lives unless `clear` is set.
    void stop(bool clear = false);
    void clear();
    // Sends out `count` particles at once, playing or not.
    void emit(int count);
    // Advances the system by `seconds` (the component does this every frame on the game clock).
    void simulate(float seconds);

    // Emitting, or particles still alive.
    bool isPlaying() const { return playing_ || !particles_.empty(); }
    bool isEmitting() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return time_; }

    void onAttach() override;
    void onUpdate() override;
    bool wantsUpdate() const override { return true; }
    std::shared_ptr<const Mesh> drawMesh() override;

  private:
    void emitOne();
    void ensureRandom();
    void rebuildMesh();

    std::vector<Particle> particles_;
    std::shared_ptr<Mesh> mesh_;
    RandomSource random_;
    bool seeded_ = false;
    bool playing_ = false;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float rateCarry_ = 0.0f;  // fraction of a particle owed by the rate
    std::size_t nextBurst_ = 0;
};

}  // namespace atelier
