/*
 * Keeps a list of particles that simulate ages, moves and prunes before it walks the emission
 * clock through bursts and rate. play resets that clock, and simulate reads and advances it;
 * emitOne appends to the list. Drawing is a separate path: drawMesh turns the current list into
 * quads and never changes a particle. The generator is seeded once, at the first emission, and a
 * later play continues its sequence.
 */
#include "platform/particles/particle_system.h"

#include "platform/math/vector_math.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/particles/effect_time.h"
#include "platform/particles/particle_look.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace atelier {
namespace {

// A particle whose age is within this of its lifetime is over (frame times add up with rounding).
constexpr float kAgeEpsilon = 1e-5f;

// Equal bounds return without drawing a number, so turning a fixed setting into a range shifts the
// later draws of a seeded run.
float pick(RandomSource& random, ParticleRange range) {
    return range.min == range.max ? range.min : random.range(range.min, range.max);
}

Color mixColor(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Two axes at right angles to `axis`.
void basisAround(Vector3 axis, Vector3& u, Vector3& v) {
    // The helper must not run nearly parallel to the axis, or the cross product shrinks towards
    // zero and cannot be normalised. The axis itself must have unit length for v to have it too.
    const Vector3 helper = std::abs(axis.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    u = glm::normalize(glm::cross(helper, axis));
    v = glm::cross(axis, u);
}

// The on-screen camera that draws this layer last, which is the one the player sees the effect through.
const Camera* viewingCamera(const GameObject& object) {
    const Camera* best = nullptr;
    const std::uint32_t bit = 1u << static_cast<unsigned>(object.layer());
    for (GameObject* root : object.scene().roots()) {
        if (root->isDestroyed()) continue;
        for (Camera* camera : root->getComponentsInChildren<Camera>()) {
            if (!camera->enabled || camera->targetTexture || (camera->cullingMask & bit) == 0) continue;
            // With >=, the camera found last wins when depths are equal.
            if (!best || camera->depth >= best->depth) best = camera;
        }
    }
    return best;
}

}  // namespace

// Playback state, the mesh and the seeded flag keep their defaults, so a copy seeds itself anew. A
// setting added to the class must be added here as well, or copies silently fall back to its
// default.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other),
      duration(other.duration),
      looping(other.looping),
      playOnAwake(other.playOnAwake),
      startDelay(other.startDelay),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      startRotation(other.startRotation),
      spinSpeed(other.spinSpeed),
      startColor(other.startColor),
      startColorAlt(other.startColorAlt),
      rateOverTime(other.rateOverTime),
      bursts(other.bursts),
      maxParticles(other.maxParticles),
      gravity(other.gravity),
      drag(other.drag),
      shapeRadius(other.shapeRadius),
      flatZ(other.flatZ),
      direction(other.direction),
      coneAngle(other.coneAngle),
      fadeStart(other.fadeStart),
      endSizeScale(other.endSizeScale),
      growIn(other.growIn),
      randomSeed(other.randomSeed) {}

// Does nothing while already emitting, so a running cycle is not rewound.
void ParticleSystem::play() {
    if (playing_) return;
    playing_ = true;
    time_ = 0.0f;
    delayLeft_ = startDelay;
    rateCarry_ = 0.0f;
    nextBurst_ = 0;
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) clear();
}

void ParticleSystem::clear() {
    particles_.clear();
}

// Particles over the cap are dropped, not postponed: with 498 alive and maxParticles 500, a count
// of 10 adds 2. A zero or negative count adds none.
void ParticleSystem::emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) emitOne();
}

void ParticleSystem::ensureRandom() {
    if (seeded_) return;
    // Drawn on the first emission, not at attach: templates are attached when built and never play.
    std::uint64_t seed = randomSeed;
    // Without a source in the scene the fixed seed 1 still gives a repeatable sequence.
    if (seed == 0) {
        RandomSource* source = effectRandom(gameObject().scene());
        seed = source ? source->nextU64() : 1;
    }
    random_.reseed(seed);
    seeded_ = true;
}

void ParticleSystem::emitOne() {
    ensureRandom();
    Particle p;
    Vector3 heading;
    const float cone = std::clamp(coneAngle, 0.0f, 180.0f) * kPi / 180.0f;
    // A direction too short to normalise falls back to straight up.
    const Vector3 axis = glm::length(direction) > 1e-6f ? glm::normalize(direction) : Vector3(0, 1, 0);
    if (flatZ) {
        // Only the x and y parts of the direction count here, and the heading stays in the plane.
        const float base = std::atan2(axis.y, axis.x);
        const float angle = base + random_.range(-cone, cone);
        heading = Vector3(std::cos(angle), std::sin(angle), 0.0f);
    } else {
        // Drawing the cosine evenly, rather than the angle, spreads headings evenly over the
        // cone's cap instead of crowding them at the axis. At 180 degrees the range is -1 to 1,
        // the whole sphere.
        const float cosTheta = random_.range(std::cos(cone), 1.0f);
        // Rounding could push the difference just below zero, which would make the root NaN.
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = random_.range(0.0f, 2.0f * kPi);
        Vector3 u, v;
        basisAround(axis, u, v);
        heading = axis * cosTheta + (u * std::cos(phi) + v * std::sin(phi)) * sinTheta;
    }
    // The start lies along the heading, so every particle moves straight away from the centre when
    // its speed is positive. The radius is drawn evenly, which places particles more densely near
    // the centre.
    p.position = heading * (shapeRadius > 0.0f ? shapeRadius * random_.range(0.0f, 1.0f) : 0.0f);
    p.velocity = heading * pick(random_, startSpeed);
    // The floor keeps particleLook from dividing by a zero lifetime.
    p.lifetime = std::max(1e-3f, pick(random_, startLifetime));
    p.size = pick(random_, startSize);
    p.rotation = pick(random_, startRotation);
    p.spin = pick(random_, spinSpeed);
    p.color = startColor == startColorAlt ? startColor
                                          : mixColor(startColor, startColorAlt, random_.range(0.0f, 1.0f));
    particles_.push_back(p);
}

void ParticleSystem::simulate(float seconds) {
    if (seconds <= 0.0f) return;
    // Live particles first, so that a new one starts its life at its birth place.
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity.y -= gravity * seconds;
        // The clamp stops a particle instead of reversing it on a long step: drag 4 over 0.5 s
        // would give a factor of -1.
        if (drag > 0.0f) p.velocity *= std::max(0.0f, 1.0f - drag * seconds);
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime - kAgeEpsilon; });

    // A stopped system gets this far, so its remaining particles still move and expire.
    if (!playing_) return;
    float left = seconds;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= left;
        if (delayLeft_ > 0.0f) return;
        // The part of the step beyond the delay goes to emission: a delay of 0.1 and a step of
        // 0.25 leave 0.15.
        left = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    // A zero duration would keep the loop below from using up the step.
    const float cycle = std::max(duration, 1e-3f);
    // Bursts may be authored in any order; they fire in time order.
    const auto earlier = [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; };
    // This reorders the public list itself, because nextBurst_ is an index into it; bursts with
    // equal times keep their authored order.
    if (!std::is_sorted(bursts.begin(), bursts.end(), earlier))
        std::stable_sort(bursts.begin(), bursts.end(), earlier);
    // Each pass runs to the end of the step or of the cycle, whichever comes first. With a cycle
    // of 1, time_ 0.9 and a step of 0.3, the first pass covers 0.1, the cycle wraps, and the
    // second covers 0.2.
    for (;;) {
        const float end = std::min(time_ + left, cycle);
        // The tolerance fires a burst that falls on the end of a step now, and nextBurst_ prevents
        // a repeat. A burst timed at or beyond the cycle's length never fires.
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time < end + kAgeEpsilon &&
               bursts[nextBurst_].time < cycle) {
            emit(bursts[nextBurst_].count);
            ++nextBurst_;
        }
        // Fractions carry over between steps: at 10 per second and steps of 0.016 s, each adds
        // 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
        rateCarry_ += rateOverTime * (end - time_);
        const int owed = static_cast<int>(std::floor(rateCarry_ + kAgeEpsilon));
        rateCarry_ -= static_cast<float>(owed);
        emit(owed);
        left -= end - time_;
        time_ = end;
        if (time_ < cycle - kAgeEpsilon) break;
        if (!looping) {
            playing_ = false;
            break;
        }
        // The rate's carry is left alone, so looping loses no fraction of a particle.
        time_ = 0.0f;
        nextBurst_ = 0;
        // With practically nothing left, bursts at time 0 of the new cycle wait for the next step.
        if (left <= kAgeEpsilon) break;
    }
}

void ParticleSystem::onAttach() {
    if (playOnAwake) play();
}

void ParticleSystem::onUpdate() {
    simulate(effectDelta(gameObject().scene()));
}

std::shared_ptr<const Mesh> ParticleSystem::drawMesh() {
    // Without a material the system is drawn by something else (a UIParticleGraphic) or not at all.
    if (sharedMaterials().empty()) return nullptr;
    rebuildMesh();
    return mesh_;
}

void ParticleSystem::rebuildMesh() {
    // One mesh object is refilled in place, so a pointer returned by an earlier drawMesh call
    // shows the new contents too.
    if (!mesh_) mesh_ = std::make_shared<Mesh>("Particles");
    Mesh& mesh = *mesh_;
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.uvs.clear();
    mesh.colors.clear();
    mesh.indices.clear();
    if (!particles_.empty()) {
        // The quads face the camera: its right and up axes, brought into this system's space.
        Vector3 right(1, 0, 0), up(0, 1, 0), toward(0, 0, -1);
        if (const Camera* camera = viewingCamera(gameObject())) {
            const glm::mat4 toLocal = transform().worldToLocalMatrix();
            const auto local = [&](Vector3 d, Vector3 fallback) {
                // A w of 0 leaves translation out, since these are directions. Scale changes their
                // length, hence the normalising, and a direction collapsed by zero scale uses the
                // fallback.
                const Vector3 l(toLocal * glm::vec4(d, 0.0f));
                return glm::length(l) > 1e-8f ? glm::normalize(l) : fallback;
            };
            right = local(camera->transform().right(), right);
            up = local(camera->transform().up(), up);
            toward = local(-camera->transform().forward(), toward);
        }
        for (const Particle& p : particles_) {
            const ParticleLook look = particleLook(*this, p);
            const float size = look.size;
            const float angle = p.rotation * kPi / 180.0f;
            const float half = size * 0.5f;
            // r and u are the quad's half-axes after turning: at 90 degrees r points along up and
            // u along minus right.
            const Vector3 r = (right * std::cos(angle) + up * std::sin(angle)) * half;
            const Vector3 u = (up * std::cos(angle) - right * std::sin(angle)) * half;
            // Must be read before the four corners are added, as the indices count from the quad's
            // first vertex.
            const auto base = static_cast<std::uint32_t>(mesh.positions.size());
            mesh.positions.insert(mesh.positions.end(), {p.position - r - u, p.position - r + u,
                                                         p.position + r + u, p.position + r - u});
            mesh.uvs.insert(mesh.uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
            const glm::vec4 c(look.color.r, look.color.g, look.color.b, look.color.a);
            for (int k = 0; k < 4; ++k) {
                mesh.normals.push_back(toward);
                mesh.colors.push_back(c);
            }
            // Clockwise as the camera sees it.
            mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    // Runs for an empty list too, so that the quads of the last particle do not linger.
    mesh.markChanged();
}

}  // namespace atelier
