// --ads: how the simulated reward-ad service behaves for a run.
#include <gtest/gtest.h>

#include <vector>

#include "program/command_line.h"

namespace atelier {
namespace {

// Passes argument lists to the command-line parser and checks the ad settings each profile yields;
// ParseAds adds the program name that argv starts with.
ParsedCommandLine ParseAds(std::vector<const char*> args) {
    args.insert(args.begin(), "atelier");
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(AdsOption, PicksTheNamedProfile) {
    const ParsedCommandLine none = ParseAds({"--headless"});
    // An empty exit code means the arguments were accepted and the run may go on.
    EXPECT_FALSE(none.exitCode);
    EXPECT_TRUE(none.options.ads.fill);
    // Negative by default, zero or more with close-early, so the sign tells the two apart.
    EXPECT_LT(none.options.ads.closeAfterSeconds, 0.0);

    const ParsedCommandLine noFill = ParseAds({"--headless", "--ads", "no-fill"});
    EXPECT_FALSE(noFill.exitCode);
    EXPECT_FALSE(noFill.options.ads.fill);
    EXPECT_TRUE(ParseAds({"--headless", "--ads", "fail-display"}).options.ads.displayFails);
    EXPECT_GE(ParseAds({"--headless", "--ads", "close-early"}).options.ads.closeAfterSeconds, 0.0);
}

TEST(AdsOption, AnUnknownProfileIsAUsageErrorThatNamesTheChoices) {
    const ParsedCommandLine parsed = ParseAds({"--headless", "--ads", "sometimes"});
    // Stops here when no code is set, as the next line dereferences it.
    ASSERT_TRUE(parsed.exitCode);
    EXPECT_NE(*parsed.exitCode, 0);
    EXPECT_NE(parsed.message.find("ready|slow|no-fill|fail-display|close-early"), std::string::npos)
        << parsed.message;
}

}  // namespace
}  // namespace atelier
