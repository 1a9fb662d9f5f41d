// Every piece of the shop room: a template that the room can grow in, and a picture for the buy cards.
// Set ATELIER_SCREENSHOT_DIR to keep a sheet of the pictures for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/GameContent.h"
#include "content/furniture/FurnitureCatalogue.h"
#include "content/sprites/ui_sprites.h"
#include "platform/render/png_writer.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"

namespace atelier {
namespace furniture_content_test {

// An ASSERT that fails here ends the whole test, so pieces after the first broken one go
// unchecked, while an EXPECT lets the loop go on to the next piece.
TEST(FurnitureContent, EveryPieceHasOneModelAtFullSizeAndSomethingToDraw) {
    Resources resources(GameContent());
    Scene scene;
    for (const content::FurnitureItem& item : content::FurnitureCatalogue()) {
        GameObject* piece = resources.instantiate(item.name, scene);
        ASSERT_TRUE(piece) << item.name;
        ASSERT_EQ(piece->transform().childCount(), 1u) << item.name << ": one part, grown in as a whole";
        Transform& model = piece->transform().child(0);
        EXPECT_EQ(model.localScale(), Vector3(1.0f)) << item.name;
        EXPECT_GE(model.gameObject().getComponentsInChildren<MeshRenderer>(true).size(), 3u) << item.name;
    }
}

TEST(FurnitureContent, EveryPieceHasItsPicture) {
    const int cell = 200, columns = 6;
    const int count = static_cast<int>(content::FurnitureCatalogue().size());
    // The row count rounds up so that a part-filled last row still gets its space: 13 pieces would
    // give (13 + 5) / 6 = 3 rows, a sheet 1200 wide and 600 high.
    PixelImage sheet{cell * columns, cell * ((count + columns - 1) / columns), {}};
    // Filling with 255 makes the sheet opaque white. The blend below writes colour channels only,
    // so the alpha set here stays as it is.
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width * sheet.height * 4), 255);
    int n = 0;
    for (const content::FurnitureItem& item : content::FurnitureCatalogue()) {
        const auto picture =
            content::BuildUiSprite(std::string(content::kFurniturePicturePrefix) + item.name);
        ASSERT_TRUE(picture) << item.name;
        const PixelImage& p = picture->pixels;
        int opaque = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const std::uint8_t* px = &p.rgba[static_cast<std::size_t>((y * p.width + x) * 4)];
                if (px[3] > 128) ++opaque;
                // The opaque count comes before this skip, so a picture larger than a cell is
                // counted whole but cropped on the sheet. Without the skip it would spill into its
                // neighbour, or past the end of the buffer from the last row.
                if (x >= cell || y >= cell) continue;
                const float a = px[3] / 255.0f;
                // Piece n goes to row n / 6 and column n % 6. Piece 8 lands in row 1, column 2, so
                // its top left pixel is at x 400, y 200.
                std::uint8_t* out = &sheet.rgba[static_cast<std::size_t>(
                    (((n / columns) * cell + y) * sheet.width + (n % columns) * cell + x) * 4)];
                for (int c = 0; c < 3; ++c)
                    out[c] = static_cast<std::uint8_t>(px[c] * a + out[c] * (1.0f - a));
            }
        EXPECT_GT(opaque, p.width * p.height / 10) << item.name << " is drawn";
        ++n;
    }
    EXPECT_FALSE(content::BuildUiSprite("FurnitureIcon_Furniture_Throne"))
        << "no picture for an unknown piece";
    if (const char* dir = std::getenv("ATELIER_SCREENSHOT_DIR"))
        writePng(std::string(dir) + "/furniture_pictures.png", sheet);
}

}  // namespace furniture_content_test
}  // namespace atelier
