#include "platform/routine/routine_runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace atelier {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct RoutineTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> log;
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.runFrame(kFrame);
    }
    std::string at() { return std::to_string(engine.clock().frameCount()); }
};

// Records its destruction, to see that a cancelled routine's locals are destroyed.
struct Witness {
    std::vector<std::string>* log;
    ~Witness() { log->push_back("destroyed"); }
};

TEST_F(RoutineTest, WaitsResumeOnTheRightFrames) {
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
        frames(10);
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, std::vector<std::string>{"destroyed"});
    frames(120);
    EXPECT_EQ(log, std::vector<std::string>{"destroyed"});
}

TEST_F(RoutineTest, RoutineClearingItsOwnOwnerStopsAtItsNextWait) {
    CompositeDisposable owner;
    auto body = [&]() -> Routine {
        Witness witness{&log};
        co_await nextFrame();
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
    frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"first@3", "destroyed", "outer@3"}));
    owner.dispose();
    EXPECT_EQ(log.back(), "destroyed") << "the awaited routine's locals go with the outer routine";
    frames(10);
    EXPECT_EQ(std::count(log.begin(), log.end(), "outer done"), 0);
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
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled@30", "scaled@90"}));
}

TEST_F(RoutineTest, ErrorInsideARoutineReachesTheFrameLoop) {
    auto body = []() -> Routine {
        co_await nextFrame();
        throw std::runtime_error("broken step");
    };
    CompositeDisposable owner;
    engine.routines().start(body()) | addTo(owner);
    EXPECT_THROW(frames(1), std::runtime_error);
    EXPECT_EQ(engine.routines().activeCount(), 0u);
}

}  // namespace
}  // namespace atelier
