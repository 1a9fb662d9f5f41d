// Eases, loops and time on the fixed 1/60 s clock, through the engine's frame.
#include <gtest/gtest.h>

#include "support/headless_clock.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/value_tweens.h"

namespace atelier {
namespace {

using testing::kFrame;

using testing::runSeconds;

// One row of the table. The expected number of completions is not stored: the test derives it from
// stillActive, so a row marked inactive also demands exactly one completion.
struct LoopCase {
    const char* name;
    Ease ease;
    int loops;
    LoopType type;
    double at;       // seconds after the start
    float expected;  // value of a 0 -> 10 tween lasting 1 s
    bool stillActive;
    int cyclesDone;
};

class TweenLoops : public ::testing::TestWithParam<LoopCase> {};

// Starts one tween per row, steps the engine for c.at seconds and then compares four results: the
// value last written, whether the id is still active, the finished cycles and the completions. The
// value has a tolerance because it is reached by summing 1/60 s frames.
TEST_P(TweenLoops, ValueAndStateAtTime) {
    const LoopCase& c = GetParam();
    Engine engine;
    float value = 0.0f;
    int cycles = 0, completed = 0;
    TweenSettings tween = tweenFromTo(&value, 0.0f, 10.0f, 1.0, [&](float v) { value = v; });
    tween.setEase(c.ease).setLoops(c.loops, c.type);
    // The last cycle counts as a step too: a single loop that has ended reports 1, and three loops
    // run for 3.5 s report 3.
    tween.onStepComplete = [&] { ++cycles; };
    tween.onComplete = [&] { ++completed; };
    // The settings are moved away here, so the id is the only handle left. It must stay valid to
    // ask about after the tween has ended, when isActive answers false.
    const TweenId id = engine.tweens().start(std::move(tween));
    runSeconds(engine, c.at);
    EXPECT_NEAR(value, c.expected, 2e-3f);
    EXPECT_EQ(engine.tweens().isActive(id), c.stillActive);
    EXPECT_EQ(cycles, c.cyclesDone);
    EXPECT_EQ(completed, c.stillActive ? 0 : 1);
}

// Also the expectation of the mirrored yoyo row. At 1.5 s the way back is half done, so the ease
// is read at 1 - 0.5 = 0.5 and gives 7.5; easing the elapsed half first and flipping the result
// would give 10 * (1 - 0.75) = 2.5.
const float kOutQuadHalf = 7.5f;  // 1 - 0.5^2
// Taken from evaluateEase itself, so the row using it checks that the tween passes an eased value
// outside 0..1 through unclamped, not the shape of the curve.
const float kInOutElasticQuarter = 10.0f * evaluateEase(Ease::InOutElastic, 0.25f);
const float kOutBack70 = 10.0f * evaluateEase(Ease::OutBack, 0.7f);

// Whole seconds select the cycle and the rest is the place in it. EndlessYoyo at 7.25 s has
// finished 7 cycles; the eighth runs backwards, so 1 - 0.25 = 0.75 gives 7.5. EndlessRestart at
// 10.5 s is halfway through its eleventh cycle and gives 5. The row names become test names, so
// they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenLoops,
    ::testing::Values(
        LoopCase{"LinearHalfway", Ease::Linear, 1, LoopType::Restart, 0.5, 5.0f, true, 0},
        LoopCase{"OutQuadIsTheCurveOfTheDefault", Ease::OutQuad, 1, LoopType::Restart, 0.5, kOutQuadHalf,
                 true, 0},
        LoopCase{"OutBackOvershootsUnclamped", Ease::OutBack, 1, LoopType::Restart, 0.7, kOutBack70, true, 0},
        LoopCase{"InOutElasticDipsBelowStart", Ease::InOutElastic, 1, LoopType::Restart, 0.25,
                 kInOutElasticQuarter, true, 0},
        LoopCase{"OneLoopEndsOnTarget", Ease::Linear, 1, LoopType::Restart, 1.0, 10.0f, false, 1},
        LoopCase{"RestartJumpsBack", Ease::Linear, 3, LoopType::Restart, 1.25, 2.5f, true, 1},
        LoopCase{"RestartEndsOnTarget", Ease::Linear, 3, LoopType::Restart, 3.5, 10.0f, false, 3},
        LoopCase{"YoyoRunsBack", Ease::Linear, 2, LoopType::Yoyo, 1.25, 7.5f, true, 1},
        LoopCase{"YoyoEvenCountEndsAtStart", Ease::Linear, 2, LoopType::Yoyo, 2.5, 0.0f, false, 2},
        LoopCase{"YoyoOddCountEndsOnTarget", Ease::Linear, 3, LoopType::Yoyo, 3.0, 10.0f, false, 3},
        LoopCase{"YoyoBackUsesTheEaseMirrored", Ease::OutQuad, 2, LoopType::Yoyo, 1.5, kOutQuadHalf, true, 1},
        LoopCase{"EndlessYoyoKeepsGoing", Ease::Linear, kEndlessLoops, LoopType::Yoyo, 7.25, 7.5f, true, 7},
        LoopCase{"EndlessRestartKeepsGoing", Ease::Linear, kEndlessLoops, LoopType::Restart, 10.5, 5.0f, true,
                 10}),
    [](const auto& param) { return std::string(param.param.name); });

// The timeline is 0.5 s of delay, then two cycles of 0.5 s from 2 to 4. At 0.75 s the first cycle
// is half done, which gives 3; at 1.25 s the second one is, which gives 3 again. A delay repeated
// per cycle, or a start value read again at 4, would leave the value at 4 there.
TEST(TweenLoopsTest, DelayComesOnceAndTheStartValueIsReadOnce) {
    Engine engine;
    float value = 2.0f;
    int starts = 0;
    // Only the end value and the duration are given; the start comes from the getter, which reads
    // the 2 that value holds.
    TweenSettings tween = tweenFloat(
        &value, [&] { return value; }, [&](float v) { value = v; }, 4.0f, 0.5);
    tween.setEase(Ease::Linear).setDelay(0.5).setLoops(2, LoopType::Restart).setOnStart([&] { ++starts; });
    engine.tweens().start(std::move(tween));
    runSeconds(engine, 0.5);
    EXPECT_NEAR(value, 2.0f, 1e-4f) << "still in its delay";
    runSeconds(engine, 0.25);
    EXPECT_NEAR(value, 3.0f, 1e-3f);
    runSeconds(engine, 0.5);
    EXPECT_NEAR(value, 3.0f, 1e-3f) << "the second cycle starts from the first one's start, not its end";
    EXPECT_EQ(starts, 1);
}

// Both tweens reach 0.25 together. During the 0.5 s at time scale 0 only the unscaled one moves
// on, to 0.75. Back at scale 1, the scaled one resumes from where it stood and reaches 0.5,
// without catching up on the stopped time.
TEST(TweenLoopsTest, ScaledTweensStopWithTimeUnscaledOnesRunOn) {
    Engine engine;
    float scaled = 0.0f, unscaled = 0.0f;
    engine.tweens().start(
        tweenFromTo(&scaled, 0.0f, 1.0f, 1.0, [&](float v) { scaled = v; }).setEase(Ease::Linear));
    engine.tweens().start(tweenFromTo(&unscaled, 0.0f, 1.0f, 1.0, [&](float v) { unscaled = v; })
                              .setEase(Ease::Linear)
                              .setUnscaled());
    runSeconds(engine, 0.25);
    engine.clock().setTimeScale(0.0f);  // an ad is showing
    runSeconds(engine, 0.5);
    EXPECT_NEAR(scaled, 0.25f, 1e-3f);
    EXPECT_NEAR(unscaled, 0.75f, 1e-3f);
    engine.clock().setTimeScale(1.0f);
    runSeconds(engine, 0.25);
    EXPECT_NEAR(scaled, 0.5f, 1e-3f);
}

// An endless tween has no natural end, so killing it with completion has to choose one: the end
// value of 1 is applied, even on a yoyo's way back to 0, and onComplete fires once.
TEST(TweenLoopsTest, KillingACompletingEndlessTweenLandsOnItsTarget) {
    Engine engine;
    // Separate from the animated value: its address is just the key by which the tween is counted
    // and killed, while the setter writes elsewhere.
    int target = 0;
    float value = 0.0f;
    int completed = 0;
    engine.tweens().start(tweenFromTo(&target, 0.0f, 1.0f, 0.5, [&](float v) { value = v; })
                              .setLoops(kEndlessLoops, LoopType::Yoyo)
                              .setOnComplete([&] { ++completed; }));
    runSeconds(engine, 0.75);  // on its way back
    EXPECT_EQ(engine.tweens().countTarget(&target), 1);
    EXPECT_EQ(engine.tweens().killTarget(&target, true), 1);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completed, 1);
    runSeconds(engine, 0.5);
    EXPECT_FLOAT_EQ(value, 1.0f) << "a killed tween never moves again";
}

// Kills the tween while the manager is calling its apply. The 0.1 s duration spans about six
// frames, so a kill that took effect late would show as more than one apply, and one treated as a
// completion would raise completed.
TEST(TweenLoopsTest, KillFromInsideItsOwnApplyStopsAtOnce) {
    Engine engine;
    int applied = 0, completed = 0;
    // Declared ahead of start because the lambda captures it by reference. It holds the real id
    // only once start has returned, so the test relies on the first apply coming in a later frame.
    TweenId id = 0;
    id = engine.tweens().start(tweenFromTo(&applied, 0.0f, 1.0f, 0.1, [&](float) {
                                   ++applied;
                                   engine.tweens().kill(id);
                               }).setOnComplete([&] { ++completed; }));
    runSeconds(engine, 0.5);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(completed, 0);
}

TEST(TweenLoopsTest, AuthoredCurveReplacesTheEase) {
    Engine engine;
    float value = 0.0f;
    // Up to 1 at the middle and back to 0: a bump, authored over its own time range of 2.
    AnimationCurve bump({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f, 0.0f}});
    // The curve's range of 2 is stretched over the tween's 1 s: 0.5 s reads the curve at 1 and
    // gives 10, and the end reads it at 2 and gives 0. A tween with a curve therefore finishes on
    // the curve's last value, not on the given end value.
    engine.tweens().start(tweenFromTo(&value, 0.0f, 10.0f, 1.0, [&](float v) { value = v; }).setCurve(bump));
    runSeconds(engine, 0.5);
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    runSeconds(engine, 0.5);
    EXPECT_NEAR(value, 0.0f, 1e-3f);
}

TEST(AnimationCurveTest, HermiteSegmentsHoldOutsideTheKeysAndStepOnInfiniteTangents) {
    const AnimationCurve smooth = AnimationCurve::easeInOut();
    EXPECT_FLOAT_EQ(smooth.evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(smooth.evaluate(0.5f), 0.5f);
    // With flat tangents the segment is 3t^2 - 2t^3: 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(smooth.evaluate(0.25f), 0.15625f, 1e-6f);  // smoothstep
    EXPECT_FLOAT_EQ(smooth.evaluate(2.0f), 1.0f);
    EXPECT_NEAR(AnimationCurve::linear(2.0f, 4.0f).evaluate(0.25f), 2.5f, 1e-6f);

    AnimationCurve stepped;
    // The fourth number is the tangent leaving the key; infinite, it holds the key's value until
    // the next one. So 0.9 still reads 1 from the key at 0, and 1.5 reads 5 from the key at 1.
    stepped.addKey({1.0f, 5.0f, 0.0f, INFINITY});
    stepped.addKey({0.0f, 1.0f, 0.0f, INFINITY});  // keys are kept in time order whatever the adding order
    stepped.addKey({2.0f, 9.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(stepped.evaluate(0.9f), 1.0f);
    EXPECT_FLOAT_EQ(stepped.evaluate(1.5f), 5.0f);
    // Normalized time 1 means the last key's time, here 2, which gives 9; plain time 1 would land
    // on the middle key.
    EXPECT_FLOAT_EQ(stepped.evaluateNormalized(1.0f), 9.0f);
    // A curve without keys evaluates to 0 instead of failing.
    EXPECT_FLOAT_EQ(AnimationCurve().evaluate(0.3f), 0.0f);
}

}  // namespace
}  // namespace atelier
