/*
 * Builds sequences out of tweens, pauses and calls, starts them on the engine and checks values
 * and call counts at chosen moments. Appending puts a step at the end, joining starts it together
 * with the last appended tween, and inserting places it at a given time. Settings for loops,
 * target and completion go on the sequence before build(), which consumes it. From then on the
 * engine's tween runner owns the result, and frames move it along.
 */
#include "platform/tween/sequence.h"

#include <gtest/gtest.h>

#include "support/headless_clock.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/tween/value_tweens.h"

namespace atelier {
namespace {

using testing::kFrame;

using testing::runSeconds;

// The setter writes through the reference, so the variable must outlive the tween. Linear easing
// makes the expected values simple fractions of the duration.
TweenSettings linear(float& value, float from, float to, double duration) {
    return tweenFromTo(&value, from, to, duration, [&value](float v) { value = v; }).setEase(Ease::Linear);
}

TEST(SequenceTest, AppendJoinInsertIntervalsAndCallsKeepTheirPlaces) {
    Engine engine;
    float a = 0, b = 0, c = 0;
    std::vector<std::string> calls;
    Sequence s;
    s.append(linear(a, 0, 1, 1.0))   // 0 .. 1
        .join(linear(b, 0, 2, 0.5))  // 0 .. 0.5, with a
        .appendInterval(0.5)         // nothing 1 .. 1.5
        .appendCallback([&] { calls.push_back("after pause"); })
        .append(linear(a, 1, 0, 0.5))        // 1.5 .. 2
        .insert(0.25, linear(c, 0, 4, 1.0))  // 0.25 .. 1.25
        .insertCallback(0.1, [&] { calls.push_back("early"); });
    // The inserted tween ends at 0.25 + 1.0 = 1.25, inside the appended steps, so it doesn't
    // lengthen the sequence.
    EXPECT_DOUBLE_EQ(s.duration(), 2.0);
    int completed = 0;
    s.settings.setOnComplete([&] { ++completed; });
    engine.tweens().start(std::move(s).build());

    runSeconds(engine, 0.25);
    EXPECT_NEAR(a, 0.25f, 1e-3f);
    EXPECT_NEAR(b, 1.0f, 1e-3f);
    // At 0.25 s the inserted tween is only just starting, so its value is still 0.
    EXPECT_NEAR(c, 0.0f, 1e-3f);
    EXPECT_EQ(calls, std::vector<std::string>{"early"});
    runSeconds(engine, 1.0);  // 1.25
    EXPECT_NEAR(a, 1.0f, 1e-3f);
    EXPECT_NEAR(b, 2.0f, 1e-3f);
    EXPECT_NEAR(c, 4.0f, 1e-3f);
    EXPECT_EQ(calls.size(), 1u);
    runSeconds(engine, 0.5);  // 1.75
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "after pause"}));
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    runSeconds(engine, 0.5);
    EXPECT_NEAR(a, 0.0f, 1e-3f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(calls.size(), 2u);
}

// A picture's shine: the sweep runs from 0 to 1, rests, and starts over for ever.
TEST(SequenceTest, EndlessRestartLoopRewindsAndRepeatsItsCalls) {
    Engine engine;
    float shine = 0.0f;
    int rests = 0;
    Sequence s;
    // One cycle takes 2 s: a sweep of 1 s, the call, then a rest of 1 s. At 4.5 s the third sweep
    // is half done, and the calls at 1 s and 3 s make two.
    s.append(tweenMaterialFloat(
                 &shine, [&] { return shine; }, [&](float v) { shine = v; }, 1.0f, 1.0, 0.0f)
                 .setEase(Ease::Linear))
        .appendCallback([&] { ++rests; })
        .appendInterval(1.0);
    // An endless sequence never completes by itself, so it needs a target by which it can be
    // killed.
    s.settings.setLoops(kEndlessLoops).setTarget(&shine);
    engine.tweens().start(std::move(s).build());
    runSeconds(engine, 0.5);
    EXPECT_NEAR(shine, 0.5f, 1e-3f);
    runSeconds(engine, 1.0);  // resting
    EXPECT_NEAR(shine, 1.0f, 1e-3f);
    EXPECT_EQ(rests, 1);
    runSeconds(engine, 1.0);  // 2.5: half-way through the second sweep
    EXPECT_NEAR(shine, 0.5f, 1e-3f);
    runSeconds(engine, 2.0);  // 4.5
    EXPECT_NEAR(shine, 0.5f, 1e-3f);
    EXPECT_EQ(rests, 2);
    // The picture goes away: its sequence is killed by target.
    EXPECT_EQ(engine.tweens().killTarget(&shine), 1);
    runSeconds(engine, 1.0);
    // A plain kill leaves the value where it was, neither finished nor rewound.
    EXPECT_NEAR(shine, 0.5f, 1e-3f);
}

TEST(SequenceTest, RestartRewindsEveryTweenNotOnlyTheFirst) {
    Engine engine;
    float first = 0, second = 0;
    Sequence s;
    s.append(linear(first, 0, 1, 0.5)).append(linear(second, 0, 1, 0.5));
    s.settings.setLoops(2);
    engine.tweens().start(std::move(s).build());
    // The cycle is 1 s long, so this is 0.25 s into the second one, half-way through the first
    // tween.
    runSeconds(engine, 1.25);
    EXPECT_NEAR(first, 0.5f, 1e-3f);
    EXPECT_NEAR(second, 0.0f, 1e-3f) << "the second tween is back at its start while the first runs again";
    runSeconds(engine, 1.0);
    EXPECT_NEAR(first, 1.0f, 1e-3f);
    EXPECT_NEAR(second, 1.0f, 1e-3f) << "the last cycle ends where it ends, not rewound";
}

TEST(SequenceTest, YoyoRunsTheTimelineBackwardsThroughOverlappingTweens) {
    Engine engine;
    Vector3 position{0.0f};
    auto move = [&position](float toX, double duration) {
        return tweenValue<Vector3>(
                   &position, [&position] { return position; }, [&position](Vector3 v) { position = v; },
                   Vector3(toX, 0, 0), duration)
            .setEase(Ease::Linear);
    };
    Sequence s;
    // Both tweens write the same position, and the second starts from where the first ends, so it
    // runs from 1 to 3. On the way back 1.25 s mirrors 0.75 s, giving 2, and 1.75 s mirrors 0.25
    // s, giving 0.5.
    s.append(move(1.0f, 0.5)).append(move(3.0f, 0.5));
    s.settings.setLoops(2, LoopType::Yoyo);
    engine.tweens().start(std::move(s).build());
    runSeconds(engine, 0.75);
    EXPECT_NEAR(position.x, 2.0f, 1e-3f);
    runSeconds(engine, 0.5);  // 1.25: back through the first half of the second move
    EXPECT_NEAR(position.x, 2.0f, 1e-3f);
    runSeconds(engine, 0.5);  // 1.75: back in the first move
    EXPECT_NEAR(position.x, 0.5f, 1e-3f);
    runSeconds(engine, 0.5);
    EXPECT_NEAR(position.x, 0.0f, 1e-3f);
}

TEST(SequenceTest, KillWithCompleteRunsWhatIsLeftInOrder) {
    Engine engine;
    float value = 0;
    std::vector<int> order;
    int target = 0;
    Sequence s;
    s.append(linear(value, 0, 1, 1.0)).appendCallback([&] { order.push_back(1); }).appendInterval(1.0);
    s.appendCallback([&] { order.push_back(2); });
    s.settings.setTarget(&target).setOnComplete([&] { order.push_back(3); });
    engine.tweens().start(std::move(s).build());
    runSeconds(engine, 0.25);
    // The second argument asks for completion: the value jumps to its end, both calls still
    // waiting run in timeline order, and the completion callback comes last.
    EXPECT_EQ(engine.tweens().killTarget(&target, true), 1);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(SequenceTest, OnlyCallsRunAtOnceOnTheNextFrame) {
    Engine engine;
    int called = 0;
    Sequence s;
    s.appendCallback([&] { ++called; });
    engine.tweens().start(std::move(s).build());
    // Starting a sequence runs nothing, even one with no length; its calls wait for the next
    // frame, after which it is dropped.
    EXPECT_EQ(called, 0);
    engine.runFrame(kFrame);
    EXPECT_EQ(called, 1);
    engine.runFrame(kFrame);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

}  // namespace
}  // namespace atelier
