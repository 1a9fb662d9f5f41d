#include "platform/render/texture.h"

#include <gtest/gtest.h>

namespace atelier {
namespace {

TEST(TextureTest, WritesCollectOneDirtyRectangle) {
    Texture texture(64, 32);
    ASSERT_TRUE(texture.takeDirtyRect());  // a new texture goes up whole
    EXPECT_FALSE(texture.dirtyRect());
    texture.setPixel(3, 4, {1, 0, 0, 1});
    texture.setPixel(10, 2, {1, 0, 0, 1});
    texture.markDirty({60, 30, 10, 10});  // clipped to the texture
    EXPECT_EQ(texture.dirtyRect(), (RectInt{3, 2, 61, 30}));
    texture.setPixel(-1, 0, {0, 0, 0, 1});  // outside: ignored
    EXPECT_EQ(texture.takeDirtyRect(), (RectInt{3, 2, 61, 30}));
    EXPECT_FALSE(texture.takeDirtyRect());
}

TEST(TextureTest, RowsRunBottomUpWhilePicturesRunTopDown) {
    PixelImage image;
    image.width = 2;
    image.height = 2;
    // Top row red, bottom row blue.
    image.rgba = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 128, 0, 0, 255, 128};
    const Texture texture = Texture::fromImage(image);
    EXPECT_EQ(texture.getPixel(0, 1), (Color{1, 0, 0, 1}));  // y = 1 is the top
    EXPECT_EQ(texture.getPixel(0, 0).b, 1.0f);
    EXPECT_NEAR(texture.getPixel(0, 0).a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(texture.toImage().rgba, image.rgba);

    const Texture opaque = Texture::fromImage(image, TextureFormat::RGB24);
    EXPECT_EQ(opaque.getPixel(0, 0).a, 1.0f);
    EXPECT_EQ(opaque.sample({0.25f, 0.75f}), (Color{1, 0, 0, 1}));  // texture coordinates from the bottom
}

TEST(TextureTest, RefusesImpossibleSizes) {
    EXPECT_THROW(Texture(0, 4), std::invalid_argument);
    EXPECT_THROW(Texture(4, 9000), std::invalid_argument);
}

}  // namespace
}  // namespace atelier
