/*
 * Paints the loading screen's three pictures in code and hands them out as shared, read-only
 * textures. The illustration and the title are drawn with SpritePainter, layer over layer, so the
 * order of the calls decides what covers what; the backdrop is written pixel by pixel. Each public
 * function keeps its texture in a local static, so the first call pays for the painting and later
 * calls return the same object.
 */
#include "screens/UILoadingArt.h"

#include <algorithm>

#include "content/sprites/sprite_painter.h"
#include "content/sprites/sprite_palette.h"

namespace atelier {
namespace {

using namespace content;
using V = glm::vec2;

std::shared_ptr<const CpuTexture> toTexture(const SpritePicture& picture) {
    return std::make_shared<const CpuTexture>(picture.pixels.width, picture.pixels.height,
                                              picture.pixels.rgba);
}

SpritePicture paintIllustration() {
    // Coordinates run downward from the top: the neck knob is at y 86 and the base at y 452. The
    // panel shows the picture in a box of the same 440 by 500, so a new size here needs a new box
    // there.
    SpritePainter p(440, 500);
    // A soft halo behind the form.
    p.fill(circle({220, 240}, 205), Color::white().withAlpha(0.45f));
    p.stroke(circle({220, 240}, 205), Color::white().withAlpha(0.8f), 4);

    // The dress form: a wooden stand and base, a neck knob.
    const Color wood = Color::fromBytes(214, 160, 120);
    const Color woodDeep = Color::fromBytes(160, 108, 80);
    p.shadow(ellipse({220, 458}, {86, 16}), {0, 4}, 6, Color::black().withAlpha(0.18f));
    // The last two gradient numbers are the y range it spans, here the ellipse's own: 452 - 16 =
    // 436 to 452 + 16 = 468. Move the shape and they must move too.
    p.fillOutlined(ellipse({220, 452}, {78, 16}), Paint::gradient(wood, woodDeep, 436, 468), woodDeep, 3);
    // The stand comes after the base, so its foot shows in front, and before the dress, whose
    // skirt reaches below y 330 and hides the stand's top.
    p.fillOutlined(roundRect({212, 330}, {228, 450}, 6), Paint::gradient(wood, woodDeep, 330, 450), woodDeep,
                   3);
    p.fillOutlined(circle({220, 86}, 15), Paint::gradient(wood, woodDeep, 72, 100), woodDeep, 3);

    // The dress: bodice with straps, a ribbon at the waist, a flared skirt with a scalloped hem.
    const Swatch dress = kPink;
    Shape bodice = polygon({{176, 104}, {264, 104}, {252, 206}, {188, 206}});
    Shape skirt = polygon({{188, 204}, {252, 204}, {330, 372}, {110, 372}});
    // The centres run from x 124 to 124 + 7 * 27.4 = 315.8, so with radius 15 the scallops span
    // about 109 to 331, the width of the hem. The step is less than the diameter, so neighbours
    // overlap without gaps.
    for (int i = 0; i < 8; ++i)
        skirt = unite(skirt, circle({124.0f + 27.4f * static_cast<float>(i), 372}, 15));
    // The skirt and the whole dress are painted several times over: each pixel's distance is worked out once.
    skirt = remembered(skirt, p.width(), p.height());
    Shape straps = unite(capsule({190, 102}, {200, 84}, 5), capsule({250, 102}, {240, 84}, 5));
    // Joined into one shape, the dress gets a single shadow and a single outline with no lines
    // between its parts. The bodice ends at y 206 and the skirt begins at 204, and that overlap
    // closes the seam.
    const Shape whole = remembered(unite(unite(bodice, skirt), straps), p.width(), p.height());
    p.shadow(whole, {5, 8}, 8, Color::black().withAlpha(0.16f));
    p.fillOutlined(whole, Paint::gradient(dress.light, dress.fill, 90, 390), dress.deep, 4);
    // Polka dots on the skirt, kept inside it.
    for (int row = 0; row < 4; ++row)
        for (int col = -row - 1; col <= row + 1; ++col) {
            // Row r has 2r + 3 dots, so 3, 5, 7 and 9 as the skirt widens. Odd rows move right by
            // 17, half the spacing of 34, which staggers the pattern.
            const V c(220.0f + static_cast<float>(col) * 34.0f + (row % 2 ? 17.0f : 0.0f),
                      236.0f + static_cast<float>(row) * 36.0f);
            // Distances are negative inside a shape, so the larger of the two is negative only
            // where both hold: within the dot and more than 10 pixels inside the skirt's edge.
            // Dots that reach past that line are cut off there.
            p.fill([c, skirt](V q) { return std::max(circle(c, 7)(q), skirt(q) + 10.0f); },
                   Color::white().withAlpha(0.55f));
        }
    // Gloss on the bodice.
    p.fill(roundRect({194, 116}, {208, 180}, 7), Color::white().withAlpha(0.35f));
    // The waist ribbon and its bow.
    p.fillOutlined(roundRect({184, 196}, {256, 216}, 8), Paint::gradient(kLilac.light, kLilac.fill, 196, 216),
                   kLilac.deep, 3);
    p.fillOutlined(polygon({{220, 206}, {188, 188}, {190, 226}}), kLilac.fill, kLilac.deep, 3);
    p.fillOutlined(polygon({{220, 206}, {252, 188}, {250, 226}}), kLilac.fill, kLilac.deep, 3);
    // The knot is painted last to cover the point (220, 206) where the two halves of the bow meet.
    p.fillOutlined(circle({220, 206}, 10), kLilac.light, kLilac.deep, 3);

    // Sparkles and hearts around the form.
    for (V s : {V(78, 120), V(366, 92), V(372, 300), V(66, 318), V(320, 438)})
        p.fillOutlined(star(s, 20, 8, 4, 0), Color::white(), kSun.fill, 3);
    p.fillOutlined(heart({356, 200}, 64), Paint::gradient(kPink.light, kPink.fill, 176, 236), kPink.deep, 3);
    p.fillOutlined(heart({92, 226}, 48), Paint::gradient(kSky.light, kSky.fill, 206, 252), kSky.deep, 3);
    return p.finish();
}

SpritePicture paintTitle() {
    SpritePainter p(560, 150);
    p.text("时装工坊", 96, {280, 70}, Color::white(), kPink.deep, 7);
    return p.finish();
}

PixelImage backdropPixels() {
    // A gentle vertical blush, top to bottom; the screen stretches it.
    const Color top = Color::fromBytes(255, 220, 234);
    const Color bottom = Color::fromBytes(234, 206, 252);
    PixelImage image;
    // The colour changes only from row to row, so a few columns are enough however wide the
    // picture is stretched.
    image.width = 4;
    image.height = 256;
    image.rgba.resize(static_cast<std::size_t>(image.width * image.height) * 4);
    for (int y = 0; y < image.height; ++y) {
        const Color c =
            Color::lerp(top, bottom, static_cast<float>(y) / static_cast<float>(image.height - 1));
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* px = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            // Adding 0.5 rounds to the nearest value, because the cast cuts off the fraction:
            // 219.99 becomes 220 rather than 219. The clamp keeps the result within a byte.
            px[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f + 0.5f);
            px[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f + 0.5f);
            px[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f + 0.5f);
            px[3] = 255;
        }
    }
    return image;
}

}  // namespace

std::shared_ptr<const CpuTexture> LoadingBackdropTexture() {
    // A local static is initialised once even when several threads make the first call together.
    static const std::shared_ptr<const CpuTexture> texture = [] {
        PixelImage pixels = backdropPixels();
        return std::make_shared<const CpuTexture>(pixels.width, pixels.height, std::move(pixels.rgba));
    }();
    return texture;
}

std::shared_ptr<const CpuTexture> LoadingIllustrationTexture() {
    static const std::shared_ptr<const CpuTexture> texture = toTexture(paintIllustration());
    return texture;
}

std::shared_ptr<const CpuTexture> LoadingTitleTexture() {
    static const std::shared_ptr<const CpuTexture> texture = toTexture(paintTitle());
    return texture;
}

}  // namespace atelier
