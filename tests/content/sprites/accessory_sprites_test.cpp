// The makeup choice row's pictures: every accessory the model can wear has a picture of its own, in the
// colours the model wears it in, and a number without an accessory still gets a finished card.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "content/sprites/sprite_palette.h"
#include "content/sprites/ui_sprites.h"
#include "platform/resources/log_capture.h"
#include "platform/resources/resources.h"

namespace atelier::content {
namespace {

SpritePicture picture(int number) {
    auto built = BuildUiSprite("Makeup_" + std::to_string(number));
    EXPECT_TRUE(built) << number;
    return built ? *built : SpritePicture{};
}

// How many opaque pixels lie close to the fill or the deep tone of a swatch.
int pixelsNear(const SpritePicture& p, const Swatch& s) {
    auto near = [](const std::uint8_t* px, Color c) {
        const float dr = px[0] - c.r * 255.0f, dg = px[1] - c.g * 255.0f, db = px[2] - c.b * 255.0f;
        return std::sqrt(dr * dr + dg * dg + db * db) < 18.0f;
    };
    int n = 0;
    for (std::size_t i = 0; i < p.pixels.rgba.size(); i += 4) {
        const std::uint8_t* px = &p.pixels.rgba[i];
        if (px[3] > 200 && (near(px, s.fill) || near(px, s.deep))) ++n;
    }
    return n;
}

TEST(AccessorySprites, EachAccessoryHasItsOwnPictureInItsColoursAndOthersAGift) {
    testing::LogCapture log;
    Resources resources(GameContent());
    const SpritePicture gift = picture(2001);
    ASSERT_EQ(gift.pixels.width, 160);
    ASSERT_EQ(gift.pixels.height, 160);
    std::vector<int> numbers;
    for (int n = 1; n <= 13; ++n) numbers.push_back(n);
    for (int n = 1001; n <= 1007; ++n) numbers.push_back(n);
    std::vector<std::pair<int, SpritePicture>> seen;
    for (int number : numbers) {
        SCOPED_TRACE(number);
        const SpritePicture p = picture(number);
        EXPECT_EQ(p.pixels.width, 160);
        EXPECT_EQ(p.pixels.height, 160);
        const bool worn = resources.loadTemplate("Makeup_" + std::to_string(number)) != nullptr;
        if (!worn) {
            // Only its colour differs from the other gifts.
            EXPECT_GT(pixelsNear(p, paletteSwatch(number)), 500) << "a gift in the number's colour";
            continue;
        }
        EXPECT_NE(p.pixels.rgba, gift.pixels.rgba) << "an accessory the model wears is not drawn as a gift";
        for (const auto& [other, earlier] : seen)
            EXPECT_NE(p.pixels.rgba, earlier.pixels.rgba) << "the same picture as " << other;
        seen.emplace_back(number, p);
        // Its colours are the model's: of the twelve swatches, its own is the one the picture shows most.
        // The crown is gold whatever its number.
        if (number == 3) continue;
        const int own = pixelsNear(p, paletteSwatch(number));
        for (int k = 0; k < 12; ++k) {
            if (k == number % 12) continue;
            EXPECT_GT(own, pixelsNear(p, paletteSwatch(k))) << "swatch " << k;
        }
    }
    EXPECT_EQ(seen.size(), 18u) << "twelve head and six chest accessories";
}

}  // namespace
}  // namespace atelier::content
