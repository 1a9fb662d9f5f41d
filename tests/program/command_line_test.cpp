/*
 * Feeds argument lists to parseCommandLine and checks the options or the exit code that come back.
 * The tests go through parse, which puts the program name in front, and then look at exitCode
 * first. An empty exitCode means the run may go on and the options count, while a filled one means
 * the program stops with message as its text. The later tests cover refused input and the values
 * right at the limits.
 */
#include "program/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace atelier {
namespace {

// Takes the list by value, so inserting the program name leaves the caller's list alone, and
// args[0] in a failure text is still the option under test.
ParsedCommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "atelier");
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ReadsTheRunOptions) {
    // Each --at belongs to the --screenshot before it: a.png gets 1 and b.png gets 5.5.
    auto p = parse({"--headless", "--seconds", "6", "--frames", "900", "--seed", "42", "--save",
                    ":memory:", "--trace", "t.jsonl", "--screenshot", "a.png", "--at", "1", "--screenshot",
                    "b.png", "--at", "5.5"});
    ASSERT_FALSE(p.exitCode) << p.message;
    EXPECT_TRUE(p.options.headless);
    EXPECT_DOUBLE_EQ(*p.options.seconds, 6.0);
    EXPECT_EQ(*p.options.frames, 900u);
    EXPECT_EQ(p.options.seed, 42u);
    EXPECT_EQ(p.options.savePath, ":memory:");
    EXPECT_EQ(p.options.tracePath, "t.jsonl");
    // Stops here on a wrong count, since the next lines index the second entry.
    ASSERT_EQ(p.options.screenshots.size(), 2u);
    EXPECT_EQ(p.options.screenshots[1].path, "b.png");
    EXPECT_DOUBLE_EQ(p.options.screenshots[1].atSeconds, 5.5);
}

TEST(CommandLine, DefaultsAndHelp) {
    auto p = parse({"--headless"});
    ASSERT_FALSE(p.exitCode);
    EXPECT_EQ(p.options.seed, 1u);
    EXPECT_FALSE(p.options.seconds);
    auto help = parse({"--help"});
    // Tests that a code is present, not that it is non-zero: help fills exitCode with 0.
    ASSERT_TRUE(help.exitCode);
    EXPECT_EQ(*help.exitCode, 0);
    EXPECT_NE(help.message.find("--seconds"), std::string::npos);
}

TEST(CommandLine, UsageErrorsExitWithOne) {
    for (auto args : std::vector<std::vector<const char*>>{
             {"--seconds", "-1"}, {"--seconds", "soon"}, {"--screenshot", "a.png"}, {"--no-such-option"}}) {
        auto p = parse(args);
        ASSERT_TRUE(p.exitCode) << args[0];
        EXPECT_NE(*p.exitCode, 0) << args[0];
        EXPECT_FALSE(p.message.empty());
    }
}

// Numbers that would run forever or ask for what the run can never write are refused at once, with a
// message that names the option and stays short whatever was typed.
TEST(CommandLine, BadNumbersAndUnreachableScreenshotsAreRefused) {
    // Declared outside the loop because the table keeps just the c_str() pointer.
    const std::string longNumber(400, '9');
    // The arguments, and what the message must name.
    for (auto [args, named] : std::vector<std::pair<std::vector<const char*>, const char*>>{
             {{"--seconds", "nan"}, "--seconds"},
             {{"--seconds", "inf"}, "--seconds"},
             {{"--seconds", "1e400"}, "--seconds"},
             {{"--seconds", longNumber.c_str()}, "--seconds"},
             {{"--frames", "-1"}, "--frames"},
             {{"--frames", "99999999999999999999"}, "--frames"},
             {{"--frames", "1.5"}, "--frames"},
             {{"--screenshot", "a.png", "--at", "nan"}, "--at"},
             {{"--screenshot", "a.png", "--at", "-2"}, "--at"},
             {{"--seconds", "3", "--screenshot", "a.png", "--at", "10"}, "a.png"},
             {{"--headless", "--frames", "60", "--screenshot", "a.png", "--at", "1.5"}, "a.png"},
             {{"--save", ""}, "--save"},
             {{"--monkey", "--autoplay"}, "--monkey"},
         }) {
        std::string joined;
        for (const char* arg : args) joined += std::string(arg) + " ";
        // Cut to 80 characters so the 400-digit case does not flood the trace.
        SCOPED_TRACE(joined.substr(0, 80));
        auto p = parse(args);
        ASSERT_TRUE(p.exitCode);
        EXPECT_EQ(*p.exitCode, 1);
        EXPECT_NE(p.message.find(named), std::string::npos) << p.message;
        // With 400 digits typed, a message that echoed the whole argument would break this limit.
        EXPECT_LT(p.message.size(), 160u) << p.message;
    }
    // The edges themselves are fine.
    auto edge = parse({"--seconds", "3", "--frames", "0", "--screenshot", "a.png", "--at", "0"});
    EXPECT_FALSE(edge.exitCode) << edge.message;
    // The end of the run counts as reachable: at 3 of 3 seconds passes, where 10 of 3 was refused
    // above.
    auto atTheEnd = parse({"--seconds", "3", "--screenshot", "a.png", "--at", "3"});
    EXPECT_FALSE(atTheEnd.exitCode) << atTheEnd.message;
}

}  // namespace
}  // namespace atelier
