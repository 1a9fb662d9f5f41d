#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "components/ModelClass.h"
#include "content/GameContent.h"
#include "platform/painting/paint_counters.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"

namespace atelier {
namespace {

// The share of a garment texture's texels that a print laid over it (at the same texture coordinates) would
// leave as they were, within the progress counter's threshold.
float UnchangedShare(const Texture& cloth, const Texture& print) {
    int same = 0;
    for (int y = 0; y < cloth.height(); ++y)
        for (int x = 0; x < cloth.width(); ++x) {
            const Color a = cloth.getPixel(x, y);
            const Color b = print.getPixel(x * print.width() / cloth.width(), y * print.height() / cloth.height());
            const float apart = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) * 255.0f;
            same += apart <= static_cast<float>(ChangeCounter::kDefaultThreshold) + 0.5f;
        }
    return static_cast<float>(same) / static_cast<float>(cloth.width() * cloth.height());
}

// Printing a pattern changes the cloth it lands on, on every made-up garment (what the levels print on): a
// stripe of the garment's own colour still leaves a print, so the progress (which counts only changed
// cloth) reaches 100.
TEST(ToolContent, EveryPrintChangesTheClothOfEveryGarment) {
    Resources resources(GameContent());
    Scene scene;
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> cloth;
    for (int n = 1; n <= 12; ++n)
    {
        const std::string name = "Clothes_Finish_" + std::to_string(n);
        GameObject* garment = resources.instantiate(name, scene);
        ASSERT_NE(garment, nullptr) << name;
        for (const Ref<Transform>& piece : garment->getComponent<ModelClass>()->m_ClothPaint)
            cloth.emplace_back(name + "/" + piece->gameObject().name(),
                               piece->gameObject().getComponent<Renderer>()->sharedMaterial()->mainTexture());
    }
    for (int n = 1; n <= 9; ++n) {
        const std::shared_ptr<Material> pattern = resources.loadMaterial("Mat_Brush_" + std::to_string(n));
        ASSERT_TRUE(pattern && pattern->mainTexture()) << n;
        for (const auto& [piece, texture] : cloth)
            EXPECT_LT(UnchangedShare(*texture, *pattern->mainTexture()), 0.005f)
                << "print " << n << " leaves " << piece << " as it was";
    }
}

}  // namespace
}  // namespace atelier
