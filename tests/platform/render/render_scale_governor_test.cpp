#include "platform/render/render_scale_governor.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace atelier {
namespace {

constexpr double kBudget = 1.0 / 30.0;

// A machine whose frame at scale 1 takes `fullFrame` seconds, of which `fixedPart` does not shrink with
// the picture (the game, the interface, the shadow map); the rest goes with the scene's area.
double frameAt(float scale, double fullFrame, double fixedPart = 0.2) {
    return fullFrame * (fixedPart + (1.0 - fixedPart) * static_cast<double>(scale) * scale);
}

struct Change {
    double at;  // seconds into the run
    float scale;
};

// Runs `seconds` of frames on such a machine; returns each change with the scale chosen.
std::vector<Change> runTimed(RenderScaleGovernor& governor, double seconds,
                             const std::function<double()>& fullFrame, double fixedPart = 0.2) {
    std::vector<Change> changes;
    for (double t = 0.0; t < seconds;) {
        const double frame = frameAt(governor.scale(), fullFrame(), fixedPart);
        // The game loop shows at most 60 frames a second.
        const double shown = std::max(frame, 1.0 / 60.0);
        t += shown;
        if (governor.frameTook(shown)) changes.push_back({t, governor.scale()});
    }
    return changes;
}

// The same, only the scales.
std::vector<float> run(RenderScaleGovernor& governor, double seconds,
                       const std::function<double()>& fullFrame, double fixedPart = 0.2) {
    std::vector<float> scales;
    for (const Change& c : runTimed(governor, seconds, fullFrame, fixedPart)) scales.push_back(c.scale);
    return scales;
}

TEST(RenderScaleGovernor, AMachineThatKeepsUpDrawsTheFullPicture) {
    for (double full : {1.0 / 60.0, 0.025, 0.032}) {
        RenderScaleGovernor governor(kBudget);
        EXPECT_TRUE(run(governor, 60.0, [&] { return full; }).empty()) << "frames of " << full << " s";
        EXPECT_EQ(governor.scale(), 1.0f);
    }
}

TEST(RenderScaleGovernor, ASlowMachineStepsDownUntilItHoldsTheBudgetAndStaysThere) {
    struct Case {
        double fullFrame;
        float settles;
    };
    // frameAt: 0.038 s at 0.9 -> 0.0322 (inside); 0.045 s at 0.9 -> 0.0382, at 0.8 -> 0.0320 (inside);
    // 0.060 s at 0.7 -> 0.0355 (the floor, still over: the lowest scale is as far as it goes).
    for (const Case c : {Case{0.038, 0.9f}, Case{0.045, 0.8f}, Case{0.060, RenderScaleGovernor::kLowest},
                         Case{0.200, RenderScaleGovernor::kLowest}}) {
        RenderScaleGovernor governor(kBudget);
        run(governor, 30.0, [&] { return c.fullFrame; });
        EXPECT_FLOAT_EQ(governor.scale(), c.settles) << "full frame " << c.fullFrame;
        // Once settled it does not wander: a step up from there would break the budget again.
        EXPECT_TRUE(run(governor, 60.0, [&] { return c.fullFrame; }).empty()) << "full frame " << c.fullFrame;
        EXPECT_GE(governor.scale(), RenderScaleGovernor::kLowest);
    }
}

TEST(RenderScaleGovernor, WhenTheMachineGetsFasterThePictureComesBackToFullSize) {
    RenderScaleGovernor governor(kBudget);
    run(governor, 10.0, [] { return 0.060; });
    ASSERT_LT(governor.scale(), 1.0f);
    const std::vector<float> changes = run(governor, 30.0, [] { return 0.020; });
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(governor.scale(), 1.0f);
    for (std::size_t i = 1; i < changes.size(); ++i) EXPECT_GT(changes[i], changes[i - 1]) << "only up";
}

TEST(RenderScaleGovernor, WhereLittleOfTheFrameShrinksWithThePictureTheFullSizeIsStillTried) {
    // Six tenths of each frame stay the same at any scale: the full picture takes 30 ms, inside the budget,
    // though the area alone would expect even a step from 0.7 to 0.8 to break it.
    RenderScaleGovernor governor(kBudget);
    run(
        governor, 10.0, [] { return 0.060; }, 0.6);
    ASSERT_EQ(governor.scale(), RenderScaleGovernor::kLowest);
    const std::vector<Change> changes = runTimed(
        governor, 40.0, [] { return 0.030; }, 0.6);
    EXPECT_EQ(governor.scale(), 1.0f);
    ASSERT_EQ(changes.size(), 3u) << "straight up, a tenth at a time, nothing taken back";
    // Each try only after twice the wait of a step up the area promises.
    EXPECT_GE(changes[0].at, RenderScaleGovernor::kUpWaitSeconds * RenderScaleGovernor::kTryFactor);
    EXPECT_GE(changes[1].at - changes[0].at,
              RenderScaleGovernor::kUpWaitSeconds * RenderScaleGovernor::kTryFactor);
}

TEST(RenderScaleGovernor, ATryThatBreaksTheBudgetIsTakenBackAndTheNextWaitsTwiceAsLong) {
    // 47 ms at full size: 27.8 ms at 0.7, well inside, and 33.5 ms at 0.8, just over.
    RenderScaleGovernor governor(kBudget);
    run(governor, 10.0, [] { return 0.047; });
    ASSERT_EQ(governor.scale(), RenderScaleGovernor::kLowest);
    const std::vector<Change> changes = runTimed(governor, 120.0, [] { return 0.047; });
    ASSERT_GE(changes.size(), 4u);
    for (std::size_t i = 0; i < changes.size(); ++i)
        EXPECT_FLOAT_EQ(changes[i].scale, i % 2 == 0 ? 0.8f : RenderScaleGovernor::kLowest) << "change " << i;
    // The waits between a step back and the next try grow until they reach the longest.
    std::vector<double> waits;
    for (std::size_t i = 2; i < changes.size(); i += 2) waits.push_back(changes[i].at - changes[i - 1].at);
    for (std::size_t i = 1; i < waits.size(); ++i)
        EXPECT_GE(waits[i], std::min(waits[i - 1] * 1.9, RenderScaleGovernor::kLongestUpWaitSeconds *
                                                             RenderScaleGovernor::kTryFactor))
            << "wait " << i;
    EXPECT_LE(changes.size(), 10u);
}

TEST(RenderScaleGovernor, AFewSlowFramesInAWindowMoveNothing) {
    RenderScaleGovernor governor(kBudget);
    int frame = 0;
    // A level loading: every fifteenth frame takes half a second.
    EXPECT_TRUE(run(governor, 30.0, [&] { return ++frame % 15 == 0 ? 0.5 : 1.0 / 60.0; }).empty());
    EXPECT_EQ(governor.scale(), 1.0f);
}

TEST(RenderScaleGovernor, AMachineOnTheEdgeDoesNotSwingBackAndForth) {
    // A machine whose speed wanders around the point where one step up breaks the budget.
    RenderScaleGovernor governor(kBudget);
    int frame = 0;
    const std::vector<float> changes =
        run(governor, 120.0, [&] { return (++frame / 97) % 2 == 0 ? 0.043 : 0.039; });
    EXPECT_LE(changes.size(), 8u) << "every failed step up makes the next try wait twice as long";
}

TEST(RenderScaleGovernor, AClockThatWentWrongSaysNothing) {
    RenderScaleGovernor governor(kBudget);
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(governor.frameTook(-1.0));
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(governor.frameTook(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(governor.scale(), 1.0f);
    EXPECT_EQ(governor.lastTypicalFrame(), 0.0);
}

}  // namespace
}  // namespace atelier
