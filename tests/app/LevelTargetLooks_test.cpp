/*
 * Checks the path from a level's configuration to its target card: LevelTargetLooksOf turns
 * garment number and step text into a look, and BuildUiSprite draws the card from that look. The
 * first test compares looks field by field, the second compares pixels of finished cards, and the
 * last draws the cards of the shipped data into one sheet. The looks are handed to BuildUiSprite
 * as a pointer, so they have to stay alive while cards are drawn.
 */
#include "app/LevelTargetLooks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/GameDocuments.h"
#include "content/sprites/ui_sprites.h"
#include "platform/render/png_writer.h"

namespace atelier {
namespace {

struct Case {
    const char* steps;
    // May be negative; the garment expected in the look is its absolute value, so -4 gives garment
    // 4.
    int cloth;
    content::LevelTargetLook look;
};

// What a level's target picture is told it makes, from its garment and its steps.
TEST(LevelTargetLooks, EachLevelSaysWhatItMakes) {
    // Commas separate steps, and the number before a step's first plus sign selects what it
    // contributes. In "2+1+4_5_6,4+1+1_2_3" the first step marks the garment as worked and the
    // second sets accessory 1, the first entry of its list. Fields not named in a row keep their
    // defaults and are compared too.
    const Case cases[] = {
        {"1,2+1+1_2_3", 1, {.garment = 1, .garmentWorked = true}},
        {"4+1+7_8_9", -4, {.garment = 4, .accessory = 7}},                   // an accessory, not a garment
        {"2+1+4_5_6,4+1+1_2_3", -3, {.garment = 3, .garmentWorked = true, .accessory = 1}},
        {"6+1_2_3+1_2_3", -4, {.garment = 4, .necklace = true}},
        {"7+1001", -1, {.garment = 1, .puzzlePiece = 1001}},
        {"8+1+4_5_6", -2, {.garment = 2, .polish = 4}},
        {"9+1_1", -9, {.garment = 9, .garmentWorked = true}},
    };
    GameConfig config;
    // Level numbers start at 1, so case i is stored as level i + 1 and read back under that
    // number.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        config.Levels[static_cast<int>(i) + 1] = {1, cases[i].cloth, cases[i].steps};
    config.VipLevels[1] = {1, -5, "4+1+1001_1002"};
    const auto looks = LevelTargetLooksOf(config);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].steps);
        const content::LevelTargetLook& got = looks->levels.at(static_cast<int>(i) + 1);
        const content::LevelTargetLook& want = cases[i].look;
        EXPECT_EQ(got.garment, want.garment);
        EXPECT_EQ(got.garmentWorked, want.garmentWorked);
        EXPECT_EQ(got.accessory, want.accessory);
        EXPECT_EQ(got.necklace, want.necklace);
        EXPECT_EQ(got.puzzlePiece, want.puzzlePiece);
        EXPECT_EQ(got.polish, want.polish);
    }
    // Regular level 1 exists as well and has no accessory, so this also shows that the two maps
    // are kept apart.
    EXPECT_EQ(looks->vipLevels.at(1).accessory, 1001);
    EXPECT_FALSE(looks->vipLevels.at(1).garmentWorked);
}

// A makeup level's card shows the accessory, drawn the way its choice card draws it, not a garment.
TEST(LevelTargetLooks, AMakeupLevelsCardShowsItsAccessory) {
    content::LevelTargetLooks looks;
    looks.levels[1] = {.garment = 1, .accessory = 7};
    looks.levels[2] = {.garment = 1, .garmentWorked = true};
    const auto accessory = content::BuildUiSprite("LevelTarget_1", &looks);
    const auto garment = content::BuildUiSprite("LevelTarget_2", &looks);
    const auto choice = content::BuildUiSprite("Makeup_7");
    ASSERT_TRUE(accessory && garment && choice);
    // The accessory's picture is laid on the card's middle as it is.
    int same = 0, inked = 0;
    const PixelImage& card = accessory->pixels;
    const PixelImage& piece = choice->pixels;
    for (int y = 0; y < piece.height; y += 4)
        for (int x = 0; x < piece.width; x += 4) {
            // Four bytes per pixel, red, green, blue and alpha; every fourth pixel in both
            // directions is enough of a sample.
            const std::size_t i = (static_cast<std::size_t>(y) * piece.width + x) * 4;
            // Translucent edge pixels mix with the card behind them and would not match.
            if (piece.rgba[i + 3] < 250) continue;
            ++inked;
            // The picture sits 48 pixels from the left and 44 from the top of the card, so its
            // pixel (0, 0) is card pixel (48, 44).
            const std::size_t j = (static_cast<std::size_t>(y + 44) * card.width + x + 48) * 4;
            same += std::abs(card.rgba[j] - piece.rgba[i]) < 8 && std::abs(card.rgba[j + 1] - piece.rgba[i + 1]) < 8;
        }
    // Without enough opaque samples the ratio below would prove nothing.
    ASSERT_GT(inked, 100);
    EXPECT_GT(same, inked * 9 / 10);
    EXPECT_NE(accessory->pixels.rgba, garment->pixels.rgba);
}

// Every level's target card of the shipped game, the store's icon beside them; kept for a look when
// ATELIER_SCREENSHOT_DIR names a folder.
TEST(LevelTargetLooks, TheShippedCardsSheet) {
    const char* dir = std::getenv("ATELIER_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "set ATELIER_SCREENSHOT_DIR to keep the sheet";
    const GameDocuments documents = LoadGameDocuments(ShippedDataFolder());
    const auto looks = LevelTargetLooksOf(documents.gameConfig);
    std::vector<std::string> names = {"Icon_Store", "Icon_Furniture", "Icon_Settings"};
    for (const auto& [n, level] : documents.gameConfig.Levels) names.push_back("LevelTarget_" + std::to_string(n));
    for (const auto& [n, level] : documents.gameConfig.VipLevels)
        names.push_back("VipLevelTarget_" + std::to_string(n));
    constexpr int kCell = 140, kColumns = 8;
    PixelImage sheet;
    sheet.width = kCell * kColumns;
    // Rounds the rows up: 17 names in 8 columns give (17 + 7) / 8 = 3 rows, 420 pixels high.
    sheet.height = kCell * static_cast<int>((names.size() + kColumns - 1) / kColumns);
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 255);
    for (std::size_t k = 0; k < names.size(); ++k) {
        const auto picture = content::BuildUiSprite(names[k], looks.get());
        ASSERT_TRUE(picture) << names[k];
        const PixelImage& p = picture->pixels;
        const int ox = static_cast<int>(k % kColumns) * kCell, oy = static_cast<int>(k / kColumns) * kCell;
        for (int y = 0; y < kCell - 8; ++y)
            for (int x = 0; x < kCell - 8; ++x) {
                // Nearest-pixel scaling to 132 by 132, which leaves a margin of 4 pixels on each
                // side of the cell.
                const int sx = x * p.width / (kCell - 8), sy = y * p.height / (kCell - 8);
                const std::size_t i = (static_cast<std::size_t>(sy) * p.width + sx) * 4;
                const std::size_t j = (static_cast<std::size_t>(oy + y + 4) * sheet.width + ox + x + 4) * 4;
                // Blends the picture over light grey 240. Only the three colour bytes are written,
                // so the sheet's alpha stays at 255.
                const float a = p.rgba[i + 3] / 255.0f;
                for (int c = 0; c < 3; ++c)
                    sheet.rgba[j + c] = static_cast<std::uint8_t>(p.rgba[i + c] * a + 240 * (1 - a));
            }
    }
    writePng(std::string(dir) + "/level_targets.png", sheet);
}

}  // namespace
}  // namespace atelier
