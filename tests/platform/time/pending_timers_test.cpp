// Timers a service keeps until they fire, and routines it keeps while they run: each runs to its end,
// clear() cancels what is left, and nothing piles up over a long run.
#include "platform/time/pending_timers.h"

#include <gtest/gtest.h>

#include "support/headless_clock.h"

#include "platform/engine/engine.h"
#include "platform/routine/routine_runner.h"
#include "platform/routine/running_routines.h"

namespace atelier {
namespace {

using testing::kFrame;

TEST(PendingTimers, EachFiresOnceAndClearCancelsTheOnesStillWaiting) {
    Engine engine;
    PendingTimers timers(engine.timers());
    int early = 0, late = 0;
    timers.after(0.05, [&] { ++early; });
    timers.after(0.5, [&] { ++late; });
    for (int i = 0; i < 10; ++i) engine.runFrame(kFrame);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);
    timers.clear();
    for (int i = 0; i < 60; ++i) engine.runFrame(kFrame);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0) << "cleared before it was due";
}

TEST(RunningRoutines, RunToTheirEndAndClearCancelsTheRest) {
    Engine engine;
    RunningRoutines running(engine.routines());
    int ended = 0;
    auto wait = [&](double s) -> Routine {
        co_await seconds(s);
        ++ended;
    };
    running.start(wait(0.05));
    running.start(wait(1.0));
    EXPECT_TRUE(running.anyRunning());
    for (int i = 0; i < 10; ++i) engine.runFrame(kFrame);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(running.anyRunning());
    running.clear();
    EXPECT_FALSE(running.anyRunning());
    for (int i = 0; i < 90; ++i) engine.runFrame(kFrame);
    EXPECT_EQ(ended, 1) << "cancelled with the collection";
}

}  // namespace
}  // namespace atelier
