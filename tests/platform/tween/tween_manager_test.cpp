/*
 * Checks the easing functions on their own, then runs tweens through whole engine frames. A tween
 * is plain settings whose apply receives eased progress from 0 to 1, so scaling it to a value is
 * the callback's work. Time passes only in runFrame, while a kill takes effect at once between
 * frames.
 */
#include "platform/tween/tween_manager.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace atelier {
namespace {

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Relies on the enumerators being contiguous from Linear to InOutBounce; an ease added after
    // InOutBounce is not covered until this bound moves.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(evaluateEase(ease, 0.0f), 0.0f) << enumName(ease);
        EXPECT_FLOAT_EQ(evaluateEase(ease, 1.0f), 1.0f) << enumName(ease);
    }
    EXPECT_FLOAT_EQ(evaluateEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(evaluateEase(Ease::Linear, 0.25f), 0.25f);
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.7f), 1.0f) << "OutBack overshoots";
}

TEST(TweenManager, RunsOverItsDurationWithDelayAndCompletesOnce) {
    Engine engine;
    float value = 0.0f;
    int completed = 0;
    TweenSettings settings;
    settings.duration = 0.5;
    settings.delay = 0.25;
    settings.ease = Ease::Linear;
    settings.apply = [&](float p) { value = 10.0f * p; };
    settings.onComplete = [&] { ++completed; };
    engine.tweens().start(settings);
    // Fifteen frames are exactly the 0.25 s delay. The next fifteen are half of the 0.5 s
    // duration, hence 5, and the last thirty leave 0.25 s to spare for the ending.
    for (int i = 0; i < 15; ++i) engine.runFrame(1.0 / 60.0);
    EXPECT_NEAR(value, 0.0f, 1e-3) << "still in its delay";
    for (int i = 0; i < 15; ++i) engine.runFrame(1.0 / 60.0);
    EXPECT_NEAR(value, 5.0f, 1e-4);
    for (int i = 0; i < 30; ++i) engine.runFrame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST(TweenManager, KillByTargetStopsOrCompletes) {
    Engine engine;
    int target = 0;
    float a = 0, b = 0;
    TweenSettings settings;
    settings.duration = 1.0;
    settings.target = &target;
    settings.apply = [&](float p) { a = p; };
    engine.tweens().start(settings);
    // The same settings are started again with only apply replaced, so both tweens share the
    // target and one kill must find two.
    settings.apply = [&](float p) { b = p; };
    engine.tweens().start(settings);
    engine.runFrame(1.0 / 60.0);
    EXPECT_EQ(engine.tweens().killTarget(&target, /*complete=*/true), 2);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(engine.tweens().killTarget(&target), 0);
}

}  // namespace
}  // namespace atelier
