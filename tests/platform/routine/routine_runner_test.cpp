/*
 * Runs coroutine routines on an Engine, one fixed frame at a time, and compares the log they write
 * with the expected entries and their order. A routine runs at once up to its first wait, and
 * after that it goes on only while frames are run. It ends by running out, by an error, or by
 * being cancelled through a handle, a disposable or the collection that owns it. Witness locals
 * show when a routine's frame is destroyed, and handles show how it ended.
 */
#include "platform/routine/routine_runner.h"

#include <gtest/gtest.h>

#include "support/headless_clock.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace atelier {
namespace {

using testing::kFrame;

struct RoutineTest : ::testing::Test {
    // Members are destroyed in reverse order, so the log goes before the engine. A routine with a
    // Witness must therefore have ended by the time the test body returns, or its destructor would
    // write to a log that is gone.
    Engine engine;
    std::vector<std::string> log;
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.runFrame(kFrame);
    }
    // Reads 0 until the first frame has run, and 1 during that frame.
    std::string at() { return std::to_string(engine.clock().frameCount()); }
};

// Records its destruction, to see that a cancelled routine's locals are destroyed.
struct Witness {
    std::vector<std::string>* log;
    ~Witness() { log->push_back("destroyed"); }
};

TEST_F(RoutineTest, WaitsResumeOnTheRightFrames) {
    // A coroutine lambda's captures stay in the lambda object and are not copied into the
    // routine's frame, so the lambda has to live as long as the routine may still resume.
    auto body = [this]() -> Routine {
        log.push_back("start@" + at());
        co_await seconds(0.1);
        log.push_back("seconds@" + at());
        co_await nextFrame();
        log.push_back("next@" + at());
        co_await endOfFrame();
        log.push_back("end@" + at());
        int polls = 0;
        co_await until([&] { return ++polls == 3; });
        log.push_back("until@" + at());
        co_await until([] { return true; });
        log.push_back("already@" + at());
    };
    CompositeDisposable owner;
    engine.routines().start(body()) | addTo(owner);
    EXPECT_EQ(log, std::vector<std::string>{"start@0"}) << "a routine runs at once up to its first wait";
    frames(20);
    // At 60 frames a second 0.1 s is 6 frames, and the next frame is 7. The end of a frame comes
    // within that same frame, so 7 again. The condition is polled at once in frame 7, then in 8
    // and 9, where the third poll succeeds. A condition that already holds does not wait, which
    // leaves the last entry at 9.
    EXPECT_EQ(log,
              (std::vector<std::string>{"start@0", "seconds@6", "next@7", "end@7", "until@9", "already@9"}));
    EXPECT_EQ(engine.routines().activeCount(), 0u);
}

TEST_F(RoutineTest, DisposingTheOwnerCancelsAndDestroysLocals) {
    auto body = [this]() -> Routine {
        Witness witness{&log};
        co_await seconds(1.0);
        log.push_back("resumed");
    };
    {
        CompositeDisposable step;
        engine.routines().start(body()) | addTo(step);
        // Ten frames are about 0.17 s, well short of the 1 s wait, so the routine is still
        // suspended when its owner goes out of scope.
        frames(10);
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, std::vector<std::string>{"destroyed"});
    // Two seconds of frames run past the time the wait would have ended, to show that no wakeup is
    // left behind.
    frames(120);
    EXPECT_EQ(log, std::vector<std::string>{"destroyed"});
}

TEST_F(RoutineTest, RoutineClearingItsOwnOwnerStopsAtItsNextWait) {
    CompositeDisposable owner;
    auto body = [&]() -> Routine {
        Witness witness{&log};
        co_await nextFrame();
        // The routine's frame cannot be destroyed while its own code is running, so the
        // cancellation takes effect only at the next co_await, after the log line below.
        owner.clear();
        log.push_back("after clear");
        co_await nextFrame();
        log.push_back("never");
    };
    engine.routines().start(body()) | addTo(owner);
    frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"after clear", "destroyed"}));
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndAndCancellingTheOuterCancelsBoth) {
    // The name is taken by value because parameters are copied into the routine's frame; a
    // reference to the caller's temporary string would not be sure to last through the wait.
    auto inner = [this](std::string name) -> Routine {
        Witness witness{&log};
        co_await seconds(0.05);
        log.push_back(name + "@" + at());
    };
    auto outer = [&, this]() -> Routine {
        co_await inner("first");
        log.push_back("outer@" + at());
        co_await inner("second");
        log.push_back("outer done");
    };
    CompositeDisposable owner;
    engine.routines().start(outer()) | addTo(owner);
    // The first inner routine ends in frame 3 (0.05 s) and the outer one goes on in the same
    // frame. The second would end in frame 6, so after 4 frames it is in the middle of its wait.
    frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"first@3", "destroyed", "outer@3"}));
    owner.dispose();
    EXPECT_EQ(log.back(), "destroyed") << "the awaited routine's locals go with the outer routine";
    frames(10);
    EXPECT_EQ(std::count(log.begin(), log.end(), "outer done"), 0);
}

// The ways a started routine can end, as its handle tells them. The routine holds a local that records
// its destruction and would log "ran out" after a 0.1 s wait.
TEST_F(RoutineTest, HandleTellsWhetherARoutineRunsFinishedOrWasCancelled) {
    struct Case {
        const char* how;
        std::function<void(RoutineTest&, RoutineHandle&, CompositeDisposable& owner)> end;
        RoutineState expected;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {"runs out",
         [](RoutineTest& t, RoutineHandle&, CompositeDisposable&) { t.frames(10); },
         RoutineState::Finished,
         {"ran out", "destroyed"}},
        {"cancelled through the handle",
         [](RoutineTest&, RoutineHandle& h, CompositeDisposable&) { h.cancel(); },
         RoutineState::Cancelled,
         {"destroyed"}},
        {"cancelled through its disposable",
         [](RoutineTest&, RoutineHandle& h, CompositeDisposable&) { h.release().dispose(); },
         RoutineState::Cancelled,
         {"destroyed"}},
        {"cancelled by disposing its owner",
         [](RoutineTest&, RoutineHandle& h, CompositeDisposable& owner) {
             // Releasing passes the duty to cancel on to the owner, yet the handle can still tell
             // the state afterwards.
             h.release() | addTo(owner);
             owner.clear();
         },
         RoutineState::Cancelled,
         {"destroyed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        log.clear();
        auto body = [this]() -> Routine {
            Witness witness{&log};
            co_await seconds(0.1);
            log.push_back("ran out");
        };
        CompositeDisposable owner;
        RoutineHandle handle = engine.routines().startTracked(body());
        // The wait needs 6 frames, so after 2 each case finds the routine suspended.
        frames(2);
        EXPECT_TRUE(handle.running());
        EXPECT_EQ(handle.state(), RoutineState::Running);
        c.end(*this, handle, owner);
        EXPECT_EQ(handle.state(), c.expected);
        EXPECT_FALSE(handle.running());
        EXPECT_EQ(log, c.log);
        frames(10);
        EXPECT_EQ(handle.state(), c.expected) << "an ended routine stays as it ended";
        EXPECT_EQ(log, c.log);
    }
    EXPECT_EQ(engine.routines().activeCount(), 0u);
}

TEST_F(RoutineTest, HandleOfARoutineThatNeverWaitsOrOfNoneReadsAsFinished) {
    auto body = [this]() -> Routine {
        log.push_back("ran");
        // Without a coroutine keyword in its body the lambda would be an ordinary function that
        // returns no Routine.
        co_return;
    };
    RoutineHandle quick = engine.routines().startTracked(body());
    EXPECT_EQ(log, std::vector<std::string>{"ran"});
    EXPECT_TRUE(quick.finished());
    RoutineHandle none;
    EXPECT_TRUE(none.finished());
    EXPECT_FALSE(none.running());
    none.cancel();
    EXPECT_TRUE(none.finished()) << "cancelling no routine changes nothing";
}

TEST_F(RoutineTest, RoutineCancellingItselfIsCancelledAtItsNextWaitUnlessItRunsOut) {
    RoutineHandle waits;
    RoutineHandle runsOut;
    auto cancelsThenWaits = [&]() -> Routine {
        // This first wait lets startTracked return and fill in the handle. Without it the body
        // would cancel a handle that is still empty, which does nothing.
        co_await nextFrame();
        waits.cancel();
        EXPECT_TRUE(waits.running()) << "its frame cannot go while its code runs";
        co_await nextFrame();
        log.push_back("never");
    };
    auto cancelsThenReturns = [&]() -> Routine {
        co_await nextFrame();
        runsOut.cancel();
        log.push_back("last stretch");
    };
    waits = engine.routines().startTracked(cancelsThenWaits());
    runsOut = engine.routines().startTracked(cancelsThenReturns());
    frames(3);
    EXPECT_TRUE(waits.cancelled());
    // A cancel request alone does not decide the state: this routine reached its end before
    // another wait could act on it, so it counts as finished.
    EXPECT_TRUE(runsOut.finished());
    EXPECT_EQ(log, std::vector<std::string>{"last stretch"});
}

TEST_F(RoutineTest, NestedRoutinesEndWithTheOuterOne) {
    auto inner = [this](std::string name) -> Routine {
        Witness witness{&log};
        co_await seconds(0.05);
        log.push_back(name);
    };
    // Awaited: the outer routine runs while the awaited one does, and ends with it.
    auto awaiting = [&]() -> Routine { co_await inner("awaited"); };
    RoutineHandle ranOut = engine.routines().startTracked(awaiting());
    RoutineHandle cut = engine.routines().startTracked(awaiting());
    frames(1);
    EXPECT_TRUE(ranOut.running());
    // Both routines come from the same lambda, so this also shows that cancelling one leaves the
    // other running.
    cut.cancel();
    EXPECT_TRUE(cut.cancelled());
    EXPECT_EQ(log, std::vector<std::string>{"destroyed"}) << "the awaited routine's locals go with it";
    frames(5);
    EXPECT_TRUE(ranOut.finished());
    EXPECT_EQ(log, (std::vector<std::string>{"destroyed", "awaited", "destroyed"}));

    // Started from inside into a collection of the outer routine: cancelling the outer one disposes the
    // collection with its other locals, which cancels the inner routine.
    log.clear();
    // Declared outside the outer routine so that it can still be read once that routine's locals
    // are gone.
    RoutineHandle started;
    auto starting = [&]() -> Routine {
        CompositeDisposable mine;
        started = engine.routines().startTracked(inner("started"));
        started.release() | addTo(mine);
        // Keeps the collection alive. If the outer routine returned here, its locals would go and
        // the inner routine would be cancelled at once.
        co_await seconds(1.0);
    };
    RoutineHandle outer = engine.routines().startTracked(starting());
    frames(1);
    EXPECT_TRUE(started.running());
    outer.cancel();
    EXPECT_TRUE(outer.cancelled());
    EXPECT_TRUE(started.cancelled());
    EXPECT_EQ(log, std::vector<std::string>{"destroyed"});
}

TEST_F(RoutineTest, RoutinesStillRunningWhenTheRunnerGoesAreCancelled) {
    // A runner of its own can be destroyed while the handles live on, which the engine's runner
    // could not be within a test.
    auto runner = std::make_unique<RoutineRunner>(engine.clock());
    auto body = [this]() -> Routine {
        Witness witness{&log};
        co_await seconds(1.0);
        log.push_back("ran out");
    };
    RoutineHandle handle = runner->startTracked(body());
    Disposable plain = runner->start(body());
    runner.reset();
    EXPECT_TRUE(handle.cancelled());
    EXPECT_EQ(log, (std::vector<std::string>{"destroyed", "destroyed"}));
    plain.dispose();
    handle.cancel();
    EXPECT_TRUE(handle.cancelled()) << "the handles stay safe to use without their runner";
}

TEST_F(RoutineTest, SecondsFollowScaledTime) {
    auto body = [this]() -> Routine {
        co_await seconds(0.5);
        log.push_back("scaled@" + at());
    };
    auto real = [this]() -> Routine {
        co_await secondsUnscaled(0.5);
        log.push_back("unscaled@" + at());
    };
    CompositeDisposable owner;
    engine.routines().start(body()) | addTo(owner);
    engine.routines().start(real()) | addTo(owner);
    engine.clock().setTimeScale(0.0f);
    frames(60);
    engine.clock().setTimeScale(1.0f);
    frames(30);
    // With the time scale at 0 frames still count but scaled time stands still. The unscaled wait
    // ends after 30 frames; the scaled one gains nothing in the first 60 and needs 30 more, hence
    // 90.
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled@30", "scaled@90"}));
}

TEST_F(RoutineTest, ErrorInsideARoutineReachesTheFrameLoop) {
    auto body = []() -> Routine {
        // Puts the throw inside runFrame. Without this wait the body would reach it while
        // startTracked is still running.
        co_await nextFrame();
        throw std::runtime_error("broken step");
    };
    RoutineHandle handle = engine.routines().startTracked(body());
    EXPECT_THROW(frames(1), std::runtime_error);
    EXPECT_EQ(engine.routines().activeCount(), 0u);
    EXPECT_TRUE(handle.finished()) << "its body came to its end, by the error";
}

}  // namespace
}  // namespace atelier
