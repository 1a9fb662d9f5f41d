#include "program/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace atelier {
namespace {

ParsedCommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "atelier");
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ReadsTheRunOptions) {
    auto p = parse({"--headless", "--seconds", "5", "--frames", "9", "--seed", "42", "--save",
                    ":memory:", "--trace", "t.jsonl", "--screenshot", "a.png", "--at", "1", "--screenshot",
                    "b.png", "--at", "5.5"});
    ASSERT_FALSE(p.exitCode) << p.message;
    EXPECT_TRUE(p.options.headless);
    EXPECT_DOUBLE_EQ(*p.options.seconds, 5.0);
    EXPECT_EQ(*p.options.frames, 9u);
    EXPECT_EQ(p.options.seed, 42u);
    EXPECT_EQ(p.options.savePath, ":memory:");
    EXPECT_EQ(p.options.tracePath, "t.jsonl");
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

}  // namespace
}  // namespace atelier
