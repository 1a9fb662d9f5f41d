// The shipped documents are a real game's worth and keep to the asset catalogue of
// docs/content-catalogue.md, which the stage's content is built from.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/GameDocuments.h"
#include "level/config/CharacterLook.h"
#include "level/config/StepStr.h"

namespace atelier {
namespace {

// Both ends of a range count as inside, and one matching range is enough: 1001 misses {1, 12} but
// passes through {1001, 1006}. An empty list accepts nothing.
bool within(int n, std::initializer_list<std::pair<int, int>> ranges) {
    for (const auto& [low, high] : ranges)
        if (n >= low && n <= high) return true;
    return false;
}

// The documents are loaded once for the whole suite and shared by its tests through a static
// pointer, which the suite owns and deletes at the end. Tests must only read them, since a change
// would carry over into the next test.
class ShippedData : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { documents = new GameDocuments(LoadGameDocuments(ShippedDataFolder())); }
    static void TearDownTestSuite() { delete documents; }
    static GameDocuments* documents;
};
GameDocuments* ShippedData::documents = nullptr;

TEST_F(ShippedData, IsAGameWorthOfLevelsUsingEveryStepKindSeveralTimes) {
    const GameConfig& config = documents->gameConfig;
    EXPECT_GE(config.Levels.size(), 24u);
    EXPECT_GE(config.VipLevels.size(), 3u);
    EXPECT_GE(config.Colors.size(), 12u);
    std::map<int, int> uses;
    std::set<int> stepCounts;
    for (const auto* levels : {&config.Levels, &config.VipLevels}) {
        for (const auto& [key, level] : *levels) {
            const StepStrParse parsed = ParseStepStr(level.StepStr);
            // Stops at the first level that does not parse, because the counts below would mean
            // nothing without its steps.
            ASSERT_TRUE(parsed.ok()) << key;
            stepCounts.insert(static_cast<int>(parsed.steps.size()));
            for (const LevelStep& step : parsed.steps) ++uses[step.code];
        }
    }
    // A code that no level uses is created here with a count of 0, so it fails the check under its
    // own number.
    for (int code = 1; code <= 11; ++code) EXPECT_GE(uses[code], 2) << "step code " << code;
    // Set equality asks for two things: levels of one, two and three steps all occur, and no level
    // has any other number of steps.
    EXPECT_EQ(stepCounts, (std::set<int>{1, 2, 3}));
}

TEST_F(ShippedData, KeepsToTheAssetCatalogue) {
    const GameConfig& config = documents->gameConfig;
    for (const auto& [key, look] : config.Characters) {
        const auto parsed = ParseCharacterLook(look);
        // Must stay an ASSERT, as the next lines dereference the result.
        ASSERT_TRUE(parsed) << key;
        EXPECT_TRUE(within(parsed->skin, {{1, 3}}) && within(parsed->hair, {{1, 9}}) &&
                    within(parsed->eyes, {{1, 3}}))
            << "look " << key << " " << look;
    }
    for (const auto& [key, text] : config.PuzzlePointTexts)
        EXPECT_TRUE(within(key, {{1, 3}, {1001, 1002}, {2001, 2001}})) << "puzzle text " << key;
    // The sign of ClothIndex picks the set and its absolute value is the garment: 5 puts 5 into
    // initial, -5 puts 5 into finished.
    std::set<int> initial, finished;
    for (const auto* levels : {&config.Levels, &config.VipLevels}) {
        for (const auto& [key, level] : *levels) {
            EXPECT_TRUE(within(std::abs(level.ClothIndex), {{1, 12}})) << "level " << key;
            (level.ClothIndex > 0 ? initial : finished).insert(std::abs(level.ClothIndex));
            for (const LevelStep& step : ParseStepStr(level.StepStr).steps) {
                const std::string where =
                    "level " + std::to_string(key) + " step code " + std::to_string(step.code);
                for (int n : step.needs) {
                    // What a need may be depends on the step's code: 1001 passes for code 4 and
                    // fails for code 3. Needs of codes not listed here are not held to a range.
                    switch (step.code) {
                        case 3:
                            EXPECT_TRUE(within(n, {{1, 9}})) << where << " pattern " << n;
                            break;
                        case 4:
                            EXPECT_TRUE(within(n, {{1, 12}, {1001, 1006}})) << where << " accessory " << n;
                            break;
                        case 6:
                            EXPECT_TRUE(within(n, {{1, 6}, {901, 903}})) << where << " pearl " << n;
                            break;
                        case 8:
                            EXPECT_TRUE(within(n, {{1, 9}})) << where << " polish " << n;
                            break;
                        default:
                            break;
                    }
                }
                if (step.code == 6) {
                    EXPECT_EQ(step.needs.size(), 3u) << where << ": the necklace room has three piles";
                }
                if (step.code == 9 || step.code == 10) {
                    // at() throws when the step has no targets, so such a step fails the test
                    // instead of reading past the end. Only the first target is checked.
                    EXPECT_TRUE(within(step.targets.at(0), {{1, 7}})) << where;
                }
                if (step.code == 2 || step.code == 3 || step.code == 4 || step.code == 8) {
                    EXPECT_LE(step.needs.size(), 4u) << where << ": the choice row shows at most four";
                }
            }
        }
    }
    // Holds 1 to 12, the same range ClothIndex is held to above; change both together.
    std::set<int> all;
    for (int g = 1; g <= 12; ++g) all.insert(g);
    EXPECT_EQ(initial, all) << "every garment is played from its initial form somewhere";
    EXPECT_EQ(finished, all) << "and in its finished form";
}

}  // namespace
}  // namespace atelier
