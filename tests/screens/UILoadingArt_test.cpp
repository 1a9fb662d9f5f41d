// The loading screen's pictures are painted by code on every start: whatever makes that painting
// quicker must leave every byte of them as it was (the fingerprints are those of the first painter).
#include "screens/UILoadingArt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace atelier {
namespace {

// FNV-1a over the picture's size and bytes.
std::uint64_t Fingerprint(const CpuTexture& texture) {
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](std::uint8_t byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    for (int side : {texture.width(), texture.height()})
        for (int shift = 0; shift < 32; shift += 8) mix(static_cast<std::uint8_t>(side >> shift));
    for (std::uint8_t byte : texture.rgba()) mix(byte);
    return hash;
}

TEST(LoadingArt, TheDressAndTheTitleKeepEveryPixel) {
    struct Case {
        const char* what;
        std::shared_ptr<const CpuTexture> texture;
        std::uint64_t fingerprint;
    };
    const Case cases[] = {
        {"the dress on its form", LoadingIllustrationTexture(), 3017497864728553850ull},
        {"the title", LoadingTitleTexture(), 17212359686119870878ull},
        {"the backdrop", LoadingBackdropTexture(), 7374835244999648182ull},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.texture) << c.what;
        EXPECT_EQ(Fingerprint(*c.texture), c.fingerprint) << c.what;
    }
}

}  // namespace
}  // namespace atelier
