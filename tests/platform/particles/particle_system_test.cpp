#include "platform/particles/particle_system.h"

#include <gtest/gtest.h>

#include "support/headless_clock.h"

#include "platform/engine/engine.h"
#include "platform/particles/effect_time.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"

namespace atelier {
namespace {

using testing::kFrame;

// A system on the engine's fixed 60 fps clock, updated in the component phase like any in the game.
class ParticleSystemTest : public ::testing::Test {
  protected:
    explicit ParticleSystemTest(std::uint64_t seed = 7) : engine(seed) {}

    ParticleSystem& system(bool playOnAwake = false) {
        GameObject& object = engine.scene().createObject("Sparks");
        auto& ps = object.addComponent<ParticleSystem>();
        // Attaching played it (the default); these tests start it themselves.
        if (!playOnAwake) ps.stop(true);
        ps.rateOverTime = 0.0f;
        ps.startSpeed = {0.0f, 0.0f};
        return ps;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.runFrame(kFrame);
    }

    Engine engine;
};

TEST_F(ParticleSystemTest, RateFillsToRateTimesLifetimeAndNoParticleOutlivesItsLifetime) {
    ParticleSystem& ps = system();
    ps.rateOverTime = 30.0f;
    ps.startLifetime = {0.5f, 0.5f};
    ps.play();
    frames(15);  // a quarter second
    EXPECT_NEAR(ps.particleCount(), 7, 1);
    frames(105);  // two seconds in: steady at 30 per second x 0.5 s
    EXPECT_NEAR(ps.particleCount(), 15, 1);
    for (const Particle& p : ps.particles()) EXPECT_LT(p.age, p.lifetime);

    // Stopping ends emission; those alive finish their lives and the system is then idle.
    ps.stop();
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    const int before = ps.particleCount();
    frames(1);
    EXPECT_LE(ps.particleCount(), before);
    frames(30);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndAOneShotEndsAfterItsDuration) {
    ParticleSystem& ps = system();
    ps.looping = false;
    ps.duration = 1.0f;
    ps.startLifetime = {3.0f, 3.0f};
    ps.bursts = {{0.5f, 10}, {0.0f, 20}};  // out of order on purpose
    ps.play();
    frames(1);
    EXPECT_EQ(ps.particleCount(), 20) << "the burst at 0 fires on the first frame";
    frames(28);
    EXPECT_EQ(ps.particleCount(), 20);
    frames(2);
    EXPECT_EQ(ps.particleCount(), 30);
    frames(40);
    EXPECT_FALSE(ps.isEmitting()) << "a one-shot stops after its duration";
    EXPECT_EQ(ps.particleCount(), 30);
    frames(200);
    EXPECT_FALSE(ps.isPlaying());

    // Playing again starts a new cycle with both bursts.
    ps.play();
    frames(40);
    EXPECT_EQ(ps.particleCount(), 30);
}

TEST_F(ParticleSystemTest, LoopingRepeatsBurstsEveryCycleAndTheCapHolds) {
    ParticleSystem& ps = system();
    ps.duration = 0.5f;
    ps.startLifetime = {10.0f, 10.0f};
    ps.bursts = {{0.0f, 4}};
    ps.maxParticles = 10;
    ps.play();
    frames(1);
    EXPECT_EQ(ps.particleCount(), 4);
    frames(30);
    EXPECT_EQ(ps.particleCount(), 8);
    frames(30);
    EXPECT_EQ(ps.particleCount(), 10) << "never more than maxParticles";
}

TEST_F(ParticleSystemTest, StartDelayGravityAndClearing) {
    ParticleSystem& ps = system();
    ps.startDelay = 0.5f;
    ps.bursts = {{0.0f, 1}};
    ps.startLifetime = {5.0f, 5.0f};
    ps.gravity = 10.0f;
    ps.play();
    frames(29);
    EXPECT_EQ(ps.particleCount(), 0) << "nothing before the delay";
    frames(2);
    ASSERT_EQ(ps.particleCount(), 1);
    const float y0 = ps.particles()[0].position.y;
    const float v0 = ps.particles()[0].velocity.y;
    frames(60);
    // One second more of falling: g faster, and g/2 further than the speed it had.
    EXPECT_NEAR(ps.particles()[0].velocity.y - v0, -10.0f, 0.01f);
    EXPECT_NEAR(ps.particles()[0].position.y - y0 - v0, -5.0f, 0.15f);
    ps.stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, StandsStillWithoutATimeSourceAndTemplatesNeverEmit) {
    // A template scene is never updated: its system plays on attach but sends nothing out.
    Scene templates;
    GameObject& original = templates.createObject("Effect");
    auto& ps = original.addComponent<ParticleSystem>();
    ps.bursts = {{0.0f, 5}};
    ps.rateOverTime = 0.0f;
    GameObject& copy = engine.scene().instantiate(original);
    frames(1);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_EQ(copy.getComponent<ParticleSystem>()->particleCount(), 5) << "the copy plays on attach";

    engine.scene().setTimeSource(nullptr, nullptr);
    ParticleSystem& still = system();
    still.bursts = {{0.0f, 5}};
    still.play();
    frames(3);
    EXPECT_EQ(still.particleCount(), 0);
}

// Everything a particle starts with, for comparing runs.
std::vector<float> snapshot(const ParticleSystem& ps) {
    std::vector<float> values;
    for (const Particle& p : ps.particles())
        values.insert(values.end(), {p.position.x, p.position.y, p.position.z, p.velocity.x, p.size,
                                     p.color.g, p.lifetime, p.rotation});
    return values;
}

std::vector<float> runWithSeed(std::uint64_t engineSeed, std::uint64_t systemSeed) {
    Engine engine(engineSeed);
    GameObject& object = engine.scene().createObject("Sparks");
    auto& ps = object.addComponent<ParticleSystem>();
    ps.randomSeed = systemSeed;
    ps.rateOverTime = 40.0f;
    ps.shapeRadius = 0.3f;
    ps.startSpeed = {0.5f, 2.0f};
    ps.startSize = {0.05f, 0.2f};
    ps.startLifetime = {0.4f, 1.2f};
    ps.startRotation = {0.0f, 90.0f};
    ps.startColor = Color::white();
    ps.startColorAlt = Color{1.0f, 0.4f, 0.8f, 1.0f};
    ps.gravity = 2.0f;
    for (int i = 0; i < 45; ++i) engine.runFrame(kFrame);
    return snapshot(ps);
}

TEST(ParticleSystemDeterminism, TheSameSeedRepeatsExactlyAndAnotherSeedDiffers) {
    const std::vector<float> first = runWithSeed(11, 0);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(runWithSeed(11, 0), first);
    EXPECT_NE(runWithSeed(12, 0), first) << "seeded from the engine's random source";
    // A fixed seed of its own ignores the engine's.
    EXPECT_EQ(runWithSeed(11, 99), runWithSeed(12, 99));
}

TEST_F(ParticleSystemTest, DrawsOneCameraFacingQuadPerParticleOnlyWithAMaterial) {
    GameObject& cameraObject = engine.scene().createObject("Camera");
    cameraObject.addComponent<Camera>();
    cameraObject.transform().setPosition({0, 0, -5});
    ParticleSystem& ps = system();
    ps.bursts = {{0.0f, 3}};
    ps.startLifetime = {2.0f, 2.0f};
    ps.startSize = {0.5f, 0.5f};
    ps.play();
    frames(1);
    EXPECT_EQ(ps.drawMesh(), nullptr) << "no material: drawn by something else or not at all";
    ps.setSharedMaterial(std::make_shared<Material>("Unlit"));
    auto mesh = ps.drawMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertexCount(), 12u);
    EXPECT_EQ(mesh->indices.size(), 18u);
    EXPECT_TRUE(mesh->validate().empty()) << mesh->validate();
    // The quads lie across the camera's view: no extent along its forward axis.
    const Bounds b = mesh->bounds();
    EXPECT_NEAR(b.size().z, 0.0f, 1e-4f);
    EXPECT_NEAR(b.size().x, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace atelier
