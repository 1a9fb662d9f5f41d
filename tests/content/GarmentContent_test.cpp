#include "content/GarmentContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "components/ModelClass.h"
#include "content/GameContent.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"

namespace atelier {
namespace {

// A patch of a piece's cloth, as its main texture holds it.
std::vector<Color> Patch(GameObject& garment, std::size_t piece) {
    auto* parts = garment.getComponent<ModelClass>();
    std::vector<Color> patch;
    if (!parts || piece >= parts->m_ClothPaint.size()) return patch;
    auto* renderer = parts->m_ClothPaint[piece]->gameObject().getComponent<Renderer>();
    std::shared_ptr<Texture> texture = renderer->sharedMaterial()->mainTexture();
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) patch.push_back(texture->getPixel(40 + x, 40 + y));
    return patch;
}

float Lightness(const std::vector<Color>& patch) {
    float sum = 0.0f;
    for (const Color& c : patch) sum += (c.r + c.g + c.b) / 3.0f;
    return sum / static_cast<float>(patch.size());
}

// How far the cloth is from a grey: the spread of its channels.
float Colourfulness(const std::vector<Color>& patch) {
    float sum = 0.0f;
    for (const Color& c : patch) sum += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
    return sum / static_cast<float>(patch.size());
}

bool Same(const std::vector<Color>& a, const std::vector<Color>& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 0.01f) return false;
    return true;
}

// The unfinished garments are told apart by their cloth, not only their cut; the piece the painting and
// printing steps colour stays a pale blank, while a separate skirt or trousers already has its colour.
TEST(GarmentContent, EveryUnfinishedGarmentHasClothOfItsOwnAroundAPaleBlank) {
    Resources resources(GameContent());
    Scene scene;
    std::vector<std::vector<Color>> blanks;
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        GameObject* garment = resources.instantiate("Clothes_Initial_" + std::to_string(n), scene);
        ASSERT_NE(garment, nullptr);
        const std::vector<Color> blank = Patch(*garment, 0);
        ASSERT_FALSE(blank.empty());
        EXPECT_GT(Lightness(blank), 0.78f) << "the blank the paint goes on is pale";
        for (std::size_t other = 0; other < blanks.size(); ++other)
            EXPECT_FALSE(Same(blank, blanks[other])) << "the same cloth as garment " << other + 1;
        blanks.push_back(blank);
        const std::vector<Color> bottom = Patch(*garment, 1);
        if (!bottom.empty()) {
            EXPECT_GT(Colourfulness(bottom), 0.08f) << "its skirt or trousers has its own colour";
        }
    }
}

}  // namespace
}  // namespace atelier
