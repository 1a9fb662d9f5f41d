// Level targets (the outfit a level makes), order cards, nail-polish choices, furniture cards, and the names of
// the makeup choices (their accessory pictures are in accessory_sprites.cpp).
#include <algorithm>
#include <cmath>
#include <string>

#include "content/GarmentContent.h"
#include "content/sprites/sprite_painter.h"
#include "content/sprites/sprite_palette.h"
#include "content/sprites/ui_sprites.h"

namespace atelier::content {
namespace {

using V = glm::vec2;

// One of five garments, centred in a box of `size` pixels.
void garment(SpritePainter& p, int n, float size, V offset = {0, 0}) {
    // The number decides everything: its remainder by 5 picks the cut, and the number itself picks
    // the colours, with the accent five places further on. Number 7, for example, is a skirt in
    // swatch 7 with a waistband from swatch 12.
    const Swatch s = paletteSwatch(n);
    const Swatch accent = paletteSwatch(n + 5);
    const float k = size / 256.0f;
    // The shapes are written on a 256-unit grid; `at` scales a point and then adds the offset,
    // which is already in picture pixels. Bare lengths such as radii and line widths need only `*
    // k`. On an order card, with size 150 and offset (25, 30), the grid's middle (128, 128) lands
    // on (100, 105).
    auto at = [&](float x, float y) { return offset + V(x, y) * k; };
    const Paint cloth = Paint::gradient(s.light, s.fill, offset.y + 30 * k, offset.y + 230 * k);
    const float line = 5.0f * k;
    switch (n % 5) {
        case 0: {  // a flared dress
            p.fillOutlined(
                polygon({at(96, 40), at(160, 40), at(170, 110), at(224, 226), at(32, 226), at(86, 110)}),
                cloth, s.deep, line);
            p.fill(roundRect(at(84, 104), at(172, 120), 6 * k), accent.fill);
            p.fill(heart(at(128, 172), 36 * k), Color::white().withAlpha(0.8f));
            break;
        }
        case 1: {  // a T-shirt
            p.fillOutlined(polygon({at(92, 40), at(164, 40), at(226, 78), at(204, 122), at(176, 106),
                                    at(176, 222), at(80, 222), at(80, 106), at(52, 122), at(30, 78)}),
                           cloth, s.deep, line);
            p.fill(star(at(128, 146), 34 * k, 15 * k, 5), accent.fill);
            break;
        }
        case 2: {  // a pleated skirt
            p.fillOutlined(polygon({at(72, 70), at(184, 70), at(222, 210), at(34, 210)}), cloth, s.deep,
                           line);
            p.fill(roundRect(at(70, 62), at(186, 86), 8 * k), accent.fill);
            for (int i = 1; i < 5; ++i) {
                // The pleats divide waist and hem into the same five parts, so they fan out with
                // the skirt: the first runs from x 94.4 at the top to 71.6 at the bottom.
                const float t = static_cast<float>(i) / 5.0f;
                p.fill(capsule(at(72 + 112 * t, 88), at(34 + 188 * t, 206), 2.5f * k),
                       s.deep.withAlpha(0.5f));
            }
            break;
        }
        case 3: {  // a hooded coat
            p.fillOutlined(
                polygon({at(84, 52), at(172, 52), at(214, 96), at(214, 226), at(42, 226), at(42, 96)}), cloth,
                s.deep, line);
            // The hood's centre goes through `at`, but its radii are only scaled, since adding the
            // offset would stretch them.
            p.fillOutlined(ellipse(at(128, 52), V(50, 30) * k), Paint(s.light), s.deep, line);
            p.fill(capsule(at(128, 84), at(128, 220), 3 * k), s.deep);
            for (int i = 0; i < 4; ++i) p.fill(circle(at(142, 104.0f + i * 30.0f), 7 * k), accent.fill);
            break;
        }
        // Remainder 4 comes here.
        default: {  // a jumpsuit with straps
            p.fillOutlined(polygon({at(80, 96), at(176, 96), at(186, 226), at(136, 226), at(128, 150),
                                    at(120, 226), at(70, 226)}),
                           cloth, s.deep, line);
            p.fill(capsule(at(90, 40), at(94, 100), 7 * k), s.deep);
            p.fill(capsule(at(166, 40), at(162, 100), 7 * k), s.deep);
            p.fill(roundRect(at(104, 108), at(152, 136), 6 * k), accent.fill);
            break;
        }
    }
}

// A finished garment of the catalogue in its own cut and colours, centred in a box of `size` pixels.
void outfit(SpritePainter& p, const GarmentSketch& g, float size, V offset) {
    // Uses the same 256-unit grid as `garment`, but cut and colours come from the sketch instead
    // of a number.
    const float k = size / 256.0f;
    auto at = [&](float x, float y) { return offset + V(x, y) * k; };
    const Swatch top = swatchOf(g.top);
    const Swatch bottom = swatchOf(g.bottom);
    const float line = 5.0f * k;
    const Paint topCloth = Paint::gradient(top.light, top.fill, offset.y + 30 * k, offset.y + 130 * k);
    const Paint bottomCloth = Paint::gradient(bottom.light, bottom.fill, offset.y + 110 * k, offset.y + 230 * k);
    switch (g.kind) {
        // A dress is one piece, so it takes only the top's colours and needs a gradient running
        // down to 230; `topCloth` already ends at 130.
        case GarmentSketch::Kind::Dress:
            p.fillOutlined(
                polygon({at(96, 36), at(160, 36), at(170, 110), at(226, 228), at(30, 228), at(86, 110)}),
                Paint::gradient(top.light, top.fill, offset.y + 30 * k, offset.y + 230 * k), top.deep, line);
            p.fill(roundRect(at(84, 104), at(172, 120), 6 * k), g.accent);
            break;
        case GarmentSketch::Kind::TopAndSkirt:
            // The skirt is painted before the top, which overlaps it from 118 to 124, and the belt
            // from 112 to 128 then covers the join. The trousers are overlapped by their top in
            // the same way.
            p.fillOutlined(polygon({at(76, 118), at(180, 118), at(224, 226), at(32, 226)}), bottomCloth,
                           bottom.deep, line);
            p.fillOutlined(polygon({at(92, 30), at(164, 30), at(178, 124), at(78, 124)}), topCloth, top.deep,
                           line);
            p.fill(roundRect(at(78, 112), at(178, 128), 6 * k), g.accent);
            break;
        case GarmentSketch::Kind::TopAndTrousers:
            p.fillOutlined(polygon({at(80, 116), at(176, 116), at(190, 228), at(140, 228), at(128, 156),
                                    at(116, 228), at(66, 228)}),
                           bottomCloth, bottom.deep, line);
            p.fillOutlined(polygon({at(92, 26), at(164, 26), at(204, 58), at(188, 86), at(172, 76), at(174, 124),
                                    at(82, 124), at(84, 76), at(68, 86), at(52, 58)}),
                           topCloth, top.deep, line);
            p.fill(circle(at(128, 66), 10 * k), g.accent);
            break;
    }
}

// `small`, shrunk `shrink` times (1 or 2), over `base` with its top-left corner at (x, y); straight alpha.
void paste(SpritePicture& base, const SpritePicture& small, int x, int y, int shrink) {
    PixelImage& b = base.pixels;
    const PixelImage& s = small.pixels;
    // Sizes are divided as whole numbers, so a leftover row or column of an odd-sized picture is
    // dropped. `shrink` must be at least 1, as it is a divisor here.
    for (int ty = 0; ty < s.height / shrink; ++ty) {
        for (int tx = 0; tx < s.width / shrink; ++tx) {
            const int bx = x + tx, by = y + ty;
            // Pixels that fall outside the base are passed over, so a picture may hang over an
            // edge or start at a negative position.
            if (bx < 0 || by < 0 || bx >= b.width || by >= b.height) continue;
            // The average of the pixels it stands for, weighted by their alpha.
            float rgb[3] = {0, 0, 0}, alpha = 0;
            for (int d = 0; d < shrink * shrink; ++d) {
                // `d` counts through the square of source pixels row by row: with `shrink` 2, `d`
                // = 3 is the one at the right of the lower row.
                const int sx = tx * shrink + d % shrink, sy = ty * shrink + d / shrink;
                const std::size_t i = (static_cast<std::size_t>(sy) * s.width + sx) * 4;
                const float a = s.rgba[i + 3] / 255.0f;
                // Weighting by alpha keeps the colour stored in transparent pixels from tinting
                // the edges. One opaque pixel of value 200 among four gives `rgb` 200 and `alpha`
                // 1, so the colour stays 200 while the coverage becomes 0.25.
                for (int c = 0; c < 3; ++c) rgb[c] += s.rgba[i + c] * a;
                alpha += a;
            }
            // Nothing to lay down, and going on would divide by zero below.
            if (alpha <= 0.0f) continue;
            const float over = alpha / static_cast<float>(shrink * shrink);
            const std::size_t j = (static_cast<std::size_t>(by) * b.width + bx) * 4;
            // The base counts only as far as the new pixel lets it through. With the 0.25 coverage
            // above, over an opaque base of 100, `under` is 0.75 and the result is 200 * 0.25 +
            // 100 * 0.75 = 125. Dividing by `out` brings the colour back to straight alpha when
            // the base is itself partly transparent.
            const float under = b.rgba[j + 3] / 255.0f * (1.0f - over);
            const float out = over + under;
            for (int c = 0; c < 3; ++c)
                b.rgba[j + c] = static_cast<std::uint8_t>(
                    std::clamp((rgb[c] / alpha * over + b.rgba[j + c] * under) / out, 0.0f, 255.0f));
            b.rgba[j + 3] = static_cast<std::uint8_t>(std::clamp(out * 255.0f, 0.0f, 255.0f));
        }
    }
}

// Declared early because `levelTarget` uses it before its definition.
SpritePicture nailPolish(int n);

// The accessory whose picture stands for a strung necklace.
constexpr int kNecklacePicture = 1001;

// Two interlocking jigsaw pieces: a level that fits a puzzle together.
void puzzlePieces(SpritePainter& p, int n) {
    const Swatch a = paletteSwatch(n), b = paletteSwatch(n + 4);
    // Each piece is a rounded square with a round knob added and a round notch cut out. They are
    // tilted about their own centres in opposite directions, and the right one is painted second,
    // so it lies over the left one's knob.
    const Shape left = subtract(unite(roundRect({40, 70}, {124, 154}, 10), circle({140, 112}, 18)),
                                circle({82, 70}, 16));
    const Shape right = subtract(unite(roundRect({132, 96}, {216, 180}, 10), circle({174, 96}, 17)),
                                 circle({132, 138}, 18));
    p.fillOutlined(rotate(left, {82, 112}, -8.0f), Paint::gradient(a.light, a.fill, 60, 160), a.deep, 5);
    p.fillOutlined(rotate(right, {174, 138}, 6.0f), Paint::gradient(b.light, b.fill, 80, 190), b.deep, 5);
}

// The picture of what a level makes: the garment it works on (with the accessory it adds, if any, on a
// badge), or, for a level that leaves the garment as it is, the accessory, necklace or polish it adds or the
// puzzle it fits together.
SpritePicture levelTarget(int n, bool vip, const LevelTargetLook* look) {
    SpritePainter p(256, 256);
    if (vip) {
        // Five discs of radius 124 down to 68 lie on top of each other. Each is faint, but they
        // add up towards the middle, to about 63 percent there, which gives a soft glow without a
        // radial gradient.
        for (int i = 0; i < 5; ++i)
            p.fill(circle({128, 134}, 124.0f - i * 14.0f), kSun.light.withAlpha(0.18f));
    }
    p.shadow(ellipse({128, 236}, {88, 14}), {0, 0}, 5, Color::black().withAlpha(0.15f));
    // An accessory goes before a necklace, and 0 means there is neither. The result is a number
    // that `AccessoryPicture` is called with below.
    const int piece = !look             ? 0
                      : look->accessory ? look->accessory
                      : look->necklace  ? kNecklacePicture
                                        : 0;
    const bool puzzle = look && !piece && look->puzzlePiece;
    // The garment is shown when no look is given, when the level works on it, or when there is
    // nothing else to show. So if it is not shown, `look` is set and at least one of piece, puzzle
    // or polish is there; the branches below depend on that.
    const bool showGarment = !look || look->garmentWorked || (!piece && !puzzle && !look->polish);
    if (showGarment) {
        // Without a look, or when the catalogue has no sketch for its garment, the garment drawn
        // from the level number takes its place.
        if (const auto sketch = look ? SketchOfGarment(look->garment) : std::nullopt)
            outfit(p, *sketch, 240, {8, 12});
        else
            garment(p, n, 240, {8, 12});
        // Only the white disc of the badge is painted now. The accessory is a finished picture of
        // its own and can be laid on it only once this one has been turned into pixels.
        if (piece) p.fillOutlined(circle({200, 60}, 50), Color::white(), kPink.fill, 5);
    } else if (puzzle) {
        puzzlePieces(p, look->puzzlePiece);
    }
    // Painted after the garment, so the crown and the lettering stay in front of it.
    if (vip) {
        p.fillOutlined(polygon({{84, 50}, {90, 8}, {108, 30}, {128, 2}, {148, 30}, {166, 8}, {172, 50}}),
                       Paint::gradient(kSun.light, kSun.fill, 0, 50), kSun.deep, 4);
        p.text("VIP", 26, {128, 208}, Color::white(), kSun.deep, 3);
    }
    SpritePicture picture = p.finish();
    // On the badge, the 160-pixel accessory card is halved to 80 and placed at (160, 20), which
    // centres it on the disc at (200, 60). Alone, it keeps its full size around (128, 124). The
    // last branch is reached only with a polish, and a garment on show leaves out any puzzle or
    // polish.
    if (showGarment && piece)
        paste(picture, AccessoryPicture(piece), 160, 20, 2);
    else if (piece)
        paste(picture, AccessoryPicture(piece), 48, 44, 1);
    else if (!showGarment && !puzzle)
        paste(picture, nailPolish(look->polish), 68, 50, 1);
    return picture;
}

SpritePicture orderCard(int n) {
    SpritePainter p(200, 240);
    p.shadow(roundRect({14, 18}, {192, 234}, 22), {0, 4}, 5, Color::black().withAlpha(0.2f));
    p.fillOutlined(roundRect({10, 10}, {190, 228}, 22), Paint::gradient(Color::white(), kCream, 10, 228),
                   kPink.deep, 4);
    p.fill(circle({100, 16}, 12), kPink.fill);
    // The garment fills the box from (25, 30) to (175, 180), which leaves the strip below it for
    // the number.
    garment(p, n, 150, {25, 30});
    p.text(std::to_string(n), 30, {100, 200}, kInk);
    return p.finish();
}

SpritePicture nailPolish(int n) {
    const Swatch s = paletteSwatch(n + 3);
    SpritePainter p(120, 160);
    // The cap reaches down to y 62 and the bottle starts at 56, so the bottle, painted second,
    // covers the cap's lower end.
    p.fillOutlined(roundRect({44, 8}, {76, 62}, 8), Color::fromBytes(80, 70, 90),
                   Color::fromBytes(40, 35, 50), 3);
    p.fillOutlined(roundRect({20, 56}, {100, 152}, 22), Paint::gradient(s.light, s.fill, 56, 152), s.deep, 4);
    p.fill(roundRect({32, 70}, {44, 130}, 6), Color::white().withAlpha(0.5f));
    return p.finish();
}

SpritePicture furniture(int location, bool max) {
    SpritePainter p(200, 200);
    // Location 0 is the lamp and 1 the sofa; every other value gives the plant in mint, both here
    // and in the switch.
    const Swatch s = location == 0 ? kSun : location == 1 ? kPink : kMint;
    switch (location) {
        case 0:  // a standing lamp
            p.fillOutlined(polygon({{60, 30}, {140, 30}, {160, 92}, {40, 92}}),
                           Paint::gradient(s.light, s.fill, 30, 92), s.deep, 4);
            p.fillOutlined(roundRect({94, 90}, {106, 172}, 4), Color::fromBytes(200, 170, 140),
                           Color::fromBytes(140, 110, 80), 3);
            p.fillOutlined(ellipse({100, 176}, {40, 10}), Color::fromBytes(200, 170, 140),
                           Color::fromBytes(140, 110, 80), 3);
            break;
        case 1:  // a sofa
            p.fillOutlined(roundRect({30, 60}, {170, 130}, 22), Paint::gradient(s.light, s.fill, 60, 130),
                           s.deep, 4);
            p.fillOutlined(roundRect({16, 96}, {184, 156}, 18), Paint::gradient(s.light, s.fill, 96, 156),
                           s.deep, 4);
            p.fill(roundRect({28, 152}, {40, 176}, 4), s.deep);
            p.fill(roundRect({160, 152}, {172, 176}, 4), s.deep);
            break;
        default:  // a potted plant
            for (int i = 0; i < 5; ++i) {
                // Leaf centres lie 44 pixels from (100, 100) at -150 to -30 degrees, a fan over
                // the upper half. The pot is painted afterwards, over the lowest leaf ends.
                const float a = glm::radians(-150.0f + i * 30.0f);
                p.fillOutlined(ellipse(V(100, 100) + V(std::cos(a), std::sin(a)) * 44.0f, {18, 34}), s.fill,
                               s.deep, 3);
            }
            p.fillOutlined(polygon({{60, 110}, {140, 110}, {128, 178}, {72, 178}}),
                           Color::fromBytes(230, 150, 110), Color::fromBytes(170, 100, 70), 4);
            break;
    }
    // The star in the corner is the only difference between the two versions of a piece.
    if (max)
        p.fillOutlined(star({168, 34}, 26, 12, 5), Paint::gradient(kSun.light, kSun.fill, 8, 60), kSun.deep,
                       3);
    return p.finish();
}

SpritePicture furnitureCard(const Swatch& s) {
    SpritePainter p(220, 280);
    p.shadow(roundRect({10, 14}, {214, 276}, 28), {0, 4}, 5, Color::black().withAlpha(0.18f));
    p.fillOutlined(roundRect({6, 6}, {214, 270}, 28), Paint::gradient(Color::white(), s.light, 6, 270),
                   s.deep, 5);
    return p.finish({60, 60, 60, 60});
}

}  // namespace

std::optional<SpritePicture> BuildLevelSprite(std::string_view name, const LevelTargetLooks* targets) {
    // Gives null both when there are no targets at all and when the number is not listed, and
    // `levelTarget` then draws a garment from the number. The result points into the caller's map,
    // so it is used at once and not stored.
    auto lookOf = [targets](const std::map<int, LevelTargetLook>* looks, int n) -> const LevelTargetLook* {
        if (!targets) return nullptr;
        auto it = looks->find(n);
        return it == looks->end() ? nullptr : &it->second;
    };
    // The map's address is taken only when `targets` is set; `lookOf` makes the same test before
    // it touches the map.
    if (auto n = numberAfter(name, "LevelTarget_"))
        return levelTarget(*n, false, lookOf(targets ? &targets->levels : nullptr, *n));
    if (auto n = numberAfter(name, "VipLevelTarget_"))
        return levelTarget(*n, true, lookOf(targets ? &targets->vipLevels : nullptr, *n));
    if (auto n = numberAfter(name, "Order_")) return orderCard(*n);
    if (auto n = numberAfter(name, "Makeup_")) return AccessoryPicture(*n);
    if (auto n = numberAfter(name, "NailPolish_")) return nailPolish(*n);
    static constexpr const char* kLocations[3] = {"Furniture_Left_", "Furniture_Middle_", "Furniture_Right_"};
    // The index of the matching prefix is the location, and number 0 is the version with the star:
    // "Furniture_Middle_0" is the sofa with it, "Furniture_Middle_1" the sofa without. A number
    // above 1 matches nothing and ends in `nullopt`.
    for (int i = 0; i < 3; ++i)
        if (auto n = numberAfter(name, kLocations[i]); n && *n <= 1) return furniture(i, *n == 0);
    if (name == "FurnitureBg_Money") return furnitureCard(kSun);
    if (name == "FurnitureBg_Max") return furnitureCard(kLilac);
    if (name == "FurnitureBg_Ads") return furnitureCard(kSky);
    return std::nullopt;
}

}  // namespace atelier::content
