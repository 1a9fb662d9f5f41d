/*
 * Drives the engine's timers frame by frame with a fixed step and checks on which frame their
 * callbacks run. A timer call hands back a disposable that keeps the timer alive, so a test either
 * holds it or adds it to an owner, and disposing either one cancels the timer. Callbacks write
 * into local counters and lists, which the test compares after a known number of frames.
 */
#include "platform/time/timer_scheduler.h"

#include <gtest/gtest.h>

#include "support/headless_clock.h"

#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace atelier {
namespace {

using testing::kFrame;

struct TimerTest : ::testing::Test {
    Engine engine;
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.runFrame(kFrame);
    }
};

TEST_F(TimerTest, OneShotFiresOnFirstFrameAtOrAfterItsTime) {
    std::vector<std::uint64_t> fired;
    CompositeDisposable owner;
    // The first frame ends at about 0.0167 s, already past 0.01 s, so this one fires on frame 1.
    engine.timers().after(0.01, [&] { fired.push_back(engine.clock().frameCount()); }) | addTo(owner);
    engine.timers().after(1.0, [&] { fired.push_back(engine.clock().frameCount()); }) | addTo(owner);
    frames(120);
    EXPECT_EQ(fired, (std::vector<std::uint64_t>{1, 60})) << "60 frames of 1/60 s make exactly one second";
}

TEST_F(TimerTest, DisposingTheOwnerCancelsAndAnOwnerThatLivesOnKeepsIt) {
    int stepTimer = 0, serviceTimer = 0;
    CompositeDisposable service;
    {
        CompositeDisposable step;
        engine.timers().after(0.5, [&] { ++stepTimer; }) | addTo(step);
        engine.timers().after(0.5, [&] { ++serviceTimer; }) | addTo(service);
    }  // the step ends
    // Leaving the block destroys its owner long before 0.5 s, which is what cancels the first
    // timer.
    frames(60);
    EXPECT_EQ(stepTimer, 0);
    EXPECT_EQ(serviceTimer, 1);
}

TEST_F(TimerTest, RepeatingTimerAndEveryFrameSignalRunUntilDisposed) {
    int ticks = 0, perFrame = 0;
    Disposable repeating = engine.timers().every(0.25, [&] { ++ticks; });
    Disposable everyFrame = engine.timers().everyFrame([&] { ++perFrame; });
    frames(60);
    // A 0.25 s period is 15 frames, so one second holds four ticks.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(perFrame, 60);
    repeating.dispose();
    everyFrame.dispose();
    frames(60);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(perFrame, 60);
}

TEST_F(TimerTest, NextFrameSignalFiresOnceOnTheFollowingFrame) {
    frames(3);
    std::vector<std::uint64_t> fired;
    Disposable once = engine.timers().nextFrame([&] { fired.push_back(engine.clock().frameCount()); });
    frames(3);
    EXPECT_EQ(fired, std::vector<std::uint64_t>{4});
}

TEST_F(TimerTest, DueTimersFireByDueTimeThenCreationAndMayCancelEachOther) {
    std::vector<std::string> order;
    CompositeDisposable owner;
    // Declared ahead of the timers because the "early" callback captures it by reference, and
    // filled in further down. Both are due within frame 1 (0.01 and 0.015 s), so the cancel has to
    // work while due timers are being fired.
    Disposable victim;
    engine.timers().after(0.02, [&] { order.push_back("late"); }) | addTo(owner);
    engine.timers().after(0.01, [&] {
        order.push_back("early");
        victim.dispose();
    }) | addTo(owner);
    victim = engine.timers().after(0.015, [&] { order.push_back("victim"); });
    frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "late"}));
}

TEST_F(TimerTest, ScaledTimersFreezeAtTimeScaleZeroUnscaledDoNot) {
    int scaled = 0, unscaled = 0;
    CompositeDisposable owner;
    engine.timers().after(0.5, [&] { ++scaled; }) | addTo(owner);
    engine.timers().after(
        0.5, [&] { ++unscaled; }, TimerScheduler::TimeKind::Unscaled) |
        addTo(owner);
    engine.clock().setTimeScale(0.0f);
    frames(60);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    engine.clock().setTimeScale(1.0f);
    // Thirty frames are exactly the 0.5 s asked for: the second spent at scale zero counted for
    // nothing.
    frames(30);
    EXPECT_EQ(scaled, 1);
}

}  // namespace
}  // namespace atelier
