// A frame in which nothing new happens costs no allocation and no dynamic_cast, and keeps the UI's layout: the start screen with the
// model idling, and a makeup step waiting for the player's choice.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "screens/UIStartPanel.h"
#include "screens/screens_test_support.h"
#include "support/allocation_watch.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

using testing::AllocationWatch;
using testing::GameHarness;

// Runs a second of steady frames and expects none of them to allocate or cast.
void ExpectSteadyFrames(GameHarness& h) {
    const std::size_t traced = h.trace.size();
    const std::uint64_t layouts = h.engine.panels().layoutPasses();
    AllocationWatch watch;
    h.frames(60);
    const std::size_t allocations = watch.allocations();
    const std::size_t casts = watch.dynamicCasts();
    ASSERT_EQ(h.trace.size(), traced) << "something happened in the frames watched";
    EXPECT_EQ(h.engine.panels().layoutPasses(), layouts) << "the UI was laid out again";
    EXPECT_EQ(allocations, 0u);
    if (AllocationWatch::countsCasts()) {
        EXPECT_EQ(casts, 0u);
    }
}

struct CastProbeBase {
    virtual ~CastProbeBase() = default;
};
struct CastProbeDerived : CastProbeBase {};

// The watch itself: it sees what it is meant to count, and only on its own thread.
TEST(SteadyFrame, TheWatchCountsAllocationsAndCasts) {
    AllocationWatch watch;
    auto kept = std::make_unique<CastProbeDerived>();
    const CastProbeBase* base = kept.get();
    volatile bool found = dynamic_cast<const CastProbeDerived*>(base) != nullptr;
    EXPECT_TRUE(found);
    EXPECT_EQ(watch.allocations(), 1u);
    if (AllocationWatch::countsCasts()) {
        EXPECT_EQ(watch.dynamicCasts(), 1u);
    }
    std::thread([] { auto other = std::make_unique<int>(1); }).join();
    EXPECT_LE(watch.allocations(), 2u) << "the thread's own allocation is not counted (its start may be)";
}

TEST(SteadyFrame, TheStartScreenAllocatesNothingAndCastsNothing) {
    GameHarness h;
    ASSERT_TRUE(testing::RunToPanel(h, UIStartPanel::kName));
    ASSERT_TRUE(h.runUntil("Event_ShowStartButton"));
    h.advance(2.0);
    ExpectSteadyFrames(h);
}

TEST(SteadyFrame, AMakeupStepWaitingForTheFingerAllocatesNothingAndCastsNothing) {
    GameHarness h({}, 1, nullptr, testing::kMakeupOnly);
    ASSERT_TRUE(testing::RunToPanel(h, UIStartPanel::kName));
    ASSERT_TRUE(h.runUntil("Event_ShowStartButton"));
    h.advance(0.5);
    ASSERT_TRUE(h.tap("Btn_Start"));
    h.advance(6.0);  // the step is up, the order card in its corner and the choices shown
    ExpectSteadyFrames(h);
}

}  // namespace
}  // namespace atelier
