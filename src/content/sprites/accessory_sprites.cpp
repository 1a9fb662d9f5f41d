// The accessory pictures of the makeup choice row, "Makeup_N": each shows the very accessory the model puts
// on (AccessoryContent), in its colours, so that the player knows from the card what she will wear.
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/sprites/sprite_painter.h"
#include "content/sprites/sprite_palette.h"
#include "content/sprites/ui_sprites.h"

namespace atelier::content {
namespace {

using V = glm::vec2;
constexpr int kSize = 160;

// The fixed colours the accessories share with their models.
const Swatch kGold = swatchOf(Color::fromBytes(244, 195, 79));
const Color kSilver = Color::fromBytes(226, 227, 238);
const Color kSilverDeep = Color::fromBytes(134, 136, 168);
const Color kPearl = Color::fromBytes(255, 253, 248);
const Color kGemRed = Color::fromBytes(232, 71, 95);
const Color kGemBlue = Color::fromBytes(76, 142, 240);
const Color kGemGreen = Color::fromBytes(76, 195, 138);
const Color kEarPink = Color::fromBytes(255, 196, 210);
const Color kBlossomPink = Color::fromBytes(255, 194, 214);
const Color kBoaterFlower = Color::fromBytes(255, 157, 186);

const Color kGlint = Color::white().withAlpha(0.75f);

Paint body(const Swatch& s, float y0, float y1) {
    return Paint::gradient(s.light, s.fill, y0, y1);
}

// Everything above (or below) a row.
Shape above(float y) {
    return roundRect({-1000, -1000}, {1000, y}, 0);
}
Shape below(float y) {
    return roundRect({-1000, y}, {1000, 1000}, 0);
}

V onCircle(V centre, float radius, float degrees) {
    const float a = glm::radians(degrees);
    return centre + V(std::cos(a), std::sin(a)) * radius;
}

// Points round an ellipse from one angle to another (clockwise on the picture), evenly spaced along it.
std::vector<V> alongEllipse(V centre, V radii, float fromDegrees, float toDegrees, int count) {
    constexpr int kSteps = 256;
    std::vector<V> fine;
    std::vector<float> length{0.0f};
    for (int i = 0; i <= kSteps; ++i) {
        const float a =
            glm::radians(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / kSteps);
        fine.push_back(centre + V(std::cos(a), std::sin(a)) * radii);
        if (i > 0) length.push_back(length.back() + glm::length(fine[i] - fine[i - 1]));
    }
    std::vector<V> points;
    std::size_t j = 1;
    for (int k = 0; k < count; ++k) {
        const float at =
            count > 1 ? length.back() * static_cast<float>(k) / static_cast<float>(count - 1) : 0.0f;
        while (j + 1 < fine.size() && length[j] < at) ++j;
        const float t = (at - length[j - 1]) / std::max(length[j] - length[j - 1], 1e-6f);
        points.push_back(fine[j - 1] + (fine[j] - fine[j - 1]) * std::clamp(t, 0.0f, 1.0f));
    }
    return points;
}

// A soft shadow on the card under the accessory.
void drop(SpritePainter& p, const Shape& shape) {
    p.shadow(shape, {0, 5}, 4, kShadowTone.withAlpha(0.16f));
}

// A four-pointed twinkle.
void twinkle(SpritePainter& p, V centre, float size) {
    p.fillOutlined(star(centre, size, size * 0.32f, 4), Color::white(), kSun.deep.withAlpha(0.7f), 2);
}

// A little bright spot where the light catches a round thing.
void glint(SpritePainter& p, V centre, float radius) {
    p.fill(circle(centre, radius), kGlint);
}

// Petals round a centre: `count` rounded strokes from `inner` to `outer`, `width` wide.
Shape petals(V centre, int count, float inner, float outer, float width, float turnDegrees = -90.0f) {
    Shape all = circle(centre, inner);
    for (int i = 0; i < count; ++i) {
        const float a = turnDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(count);
        all = unite(all, capsule(onCircle(centre, inner, a), onCircle(centre, outer - width * 0.5f, a),
                                 width * 0.5f));
    }
    return all;
}

// Round petals: `count` discs of `radius` standing `reach` out from the centre.
Shape roundPetals(V centre, int count, float reach, float radius, float turnDegrees = -90.0f) {
    Shape all = circle(centre, reach);
    for (int i = 0; i < count; ++i)
        all = unite(all,
                    circle(onCircle(centre, reach,
                                    turnDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(count)),
                           radius));
    return all;
}

// A gold flower heart with its seeds.
void flowerHeart(SpritePainter& p, V centre, float radius) {
    p.fillOutlined(circle(centre, radius),
                   Paint::gradient(kGold.light, kGold.fill, centre.y - radius, centre.y + radius), kGold.deep,
                   std::max(1.5f, radius * 0.2f));
    if (radius >= 9.0f)
        for (int i = 0; i < 5; ++i)
            p.fill(circle(onCircle(centre, radius * 0.45f, 30.0f + 72.0f * static_cast<float>(i)),
                          radius * 0.1f),
                   kGold.deep.withAlpha(0.6f));
    glint(p, centre + V(-0.35f, -0.35f) * radius, radius * 0.22f);
}

// A leaf pointing along `degrees` from its stalk end.
Shape leafShape(V stalk, float length, float width, float degrees) {
    const V middle = onCircle(stalk, length * 0.5f, degrees);
    return rotate(ellipse(middle, {length * 0.5f, width * 0.5f}), middle, degrees);
}

void leaf(SpritePainter& p, V stalk, float length, float width, float degrees, Color color) {
    const Shape shape = leafShape(stalk, length, width, degrees);
    p.fillOutlined(shape,
                   Paint::gradient(tintTowardsWhite(color, 0.2f), color, stalk.y - length, stalk.y + length),
                   shade(color, 0.72f), 3);
    p.fill(capsule(onCircle(stalk, length * 0.18f, degrees), onCircle(stalk, length * 0.78f, degrees), 1.2f),
           shade(color, 0.72f).withAlpha(0.7f));
}

// A ribbon bow: two loops, two tails and a knot; `k` scales it round its knot.
void ribbonBow(SpritePainter& p, V knot, float k, const Swatch& s, bool tails, bool shadowed = false) {
    auto at = [&](float x, float y) { return knot + V(x, y) * k; };
    const float line = std::max(2.0f, 4.0f * k);
    const Shape both =
        unite(grow(polygon({at(-8, 2), at(4, 6), at(-20, 62), at(-28, 50), at(-42, 58)}), 3 * k),
              grow(polygon({at(8, 2), at(-4, 6), at(20, 62), at(28, 50), at(42, 58)}), 3 * k));
    const Shape left =
        grow(polygon({at(-2, -2), at(-50, -38), at(-64, -18), at(-62, 18), at(-50, 34)}), 8 * k);
    const Shape right = grow(polygon({at(2, -2), at(50, -38), at(64, -18), at(62, 18), at(50, 34)}), 8 * k);
    if (shadowed) drop(p, tails ? unite(both, unite(left, right)) : unite(left, right));
    if (tails)
        p.fillOutlined(both, Paint::gradient(s.fill, shade(s.fill, 0.9f), knot.y, knot.y + 60 * k), s.deep,
                       line);
    const Paint loop = body(s, knot.y - 44 * k, knot.y + 40 * k);
    p.fillOutlined(left, loop, s.deep, line);
    p.fillOutlined(right, loop, s.deep, line);
    // The hollows of the loops and the creases running into the knot.
    p.fill(grow(polygon({at(-6, 0), at(-40, -18), at(-40, 16)}), 3 * k), s.deep.withAlpha(0.22f));
    p.fill(grow(polygon({at(6, 0), at(40, -18), at(40, 16)}), 3 * k), s.deep.withAlpha(0.22f));
    p.fill(capsule(at(-44, -28), at(-26, -18), 4 * k), Color::white().withAlpha(0.5f));
    p.fill(capsule(at(44, -28), at(26, -18), 4 * k), Color::white().withAlpha(0.5f));
    p.fillOutlined(roundRect(at(-14, -16), at(14, 16), 10 * k),
                   Paint::gradient(s.fill, shade(s.fill, 0.85f), knot.y - 16 * k, knot.y + 16 * k), s.deep,
                   line);
    p.fill(capsule(at(-6, -8), at(-6, -2), 2.5f * k), Color::white().withAlpha(0.55f));
}

// ---- the head ----

void bow(SpritePainter& p, const Swatch& s) {
    ribbonBow(p, {80, 76}, 1.0f, s, true, true);
}

void sunHat(SpritePainter& p, const Swatch& s) {
    const Paint straw = Paint::gradient(s.light, Color::lerp(s.light, s.fill, 0.35f), 40, 130);
    const Shape brim = ellipse({80, 104}, {74, 28});
    drop(p, brim);
    p.fill(brim, s.deep);
    p.fill(grow(brim, -3), s.fill);  // the ribbon round the brim's edge
    p.fill(grow(brim, -8), straw);
    p.stroke(ellipse({80, 106}, {54, 18}), s.deep.withAlpha(0.18f), 2);
    const Shape crown = unite(intersect(ellipse({80, 98}, {40, 54}), above(98)), ellipse({80, 98}, {40, 12}));
    p.fillOutlined(crown, straw, s.deep, 4);
    const Shape band = subtract(crown, unite(above(80), ellipse({80, 80}, {40, 12})));
    p.fillOutlined(band, Paint(s.fill), s.deep, 3);
    p.fill(rotate(ellipse({62, 62}, {7, 15}), {62, 62}, 20), Color::white().withAlpha(0.5f));
    ribbonBow(p, {108, 93}, 0.34f, s, true);
}

void crown(SpritePainter& p) {
    const Shape points = grow(polygon({{28, 118},
                                       {22, 58},
                                       {44, 92},
                                       {54, 64},
                                       {68, 90},
                                       {80, 36},
                                       {92, 90},
                                       {106, 64},
                                       {116, 92},
                                       {138, 58},
                                       {132, 118}}),
                              3);
    const Shape band = roundRect({24, 98}, {136, 134}, 8);
    drop(p, unite(points, band));
    const Paint gold = body(kGold, 36, 134);
    p.fillOutlined(points, gold, kGold.deep, 4);
    p.fill(capsule({36, 66}, {40, 92}, 3), Color::white().withAlpha(0.45f));
    for (V tip : {V(22, 58), V(54, 64), V(80, 36), V(106, 64), V(138, 58)}) {
        p.fillOutlined(circle(tip, tip.y < 40 ? 8.0f : 7.0f),
                       Paint::gradient(Color::white(), kPearl, tip.y - 8, tip.y + 8), kSilverDeep, 2.5f);
        glint(p, tip + V(-2.5f, -2.5f), 2);
    }
    p.fillOutlined(band, Paint::gradient(kGold.fill, shade(kGold.fill, 0.9f), 98, 134), kGold.deep, 4);
    p.fill(capsule({32, 106}, {128, 106}, 1.5f), kGold.deep.withAlpha(0.55f));
    p.fill(capsule({32, 126}, {128, 126}, 1.5f), kGold.deep.withAlpha(0.55f));
    const Color gems[5] = {kGemBlue, kGemGreen, kGemRed, kGemBlue, kGemGreen};
    for (int i = 0; i < 5; ++i) {
        const V c(40.0f + 20.0f * static_cast<float>(i), 116);
        const float r = i == 2 ? 9.0f : 6.5f;
        p.fillOutlined(rotate(roundRect(c - V(r), c + V(r), r * 0.45f), c, 45),
                       Paint::gradient(tintTowardsWhite(gems[i], 0.35f), gems[i], c.y - r, c.y + r),
                       shade(gems[i], 0.6f), 2);
        glint(p, c + V(-r * 0.3f, -r * 0.35f), r * 0.25f);
    }
    twinkle(p, {128, 28}, 10);
}

void flowerWreath(SpritePainter& p, const Swatch& s) {
    const V centre(80, 82);
    const V radii(58, 36);
    drop(p, path(alongEllipse(centre, radii, 0, 360, 40), 12));
    p.fill(path(alongEllipse(centre, radii, 0, 360, 40), 4), s.deep);
    // Leaves all round, the back ones first; flowers along the front.
    auto leaves = [&](float from, float to) {
        const std::vector<V> at = alongEllipse(centre, radii, from, to, 10);
        for (std::size_t i = 0; i < at.size(); ++i) {
            const V next = at[std::min(i + 1, at.size() - 1)] - at[i > 0 && i + 1 == at.size() ? i - 1 : i];
            const float along = glm::degrees(std::atan2(next.y, next.x));
            const float out = (i % 2) ? 40.0f : -40.0f;
            leaf(p, at[i], 24, 13, along + out, (i % 2) ? s.fill : s.deep);
        }
    };
    leaves(180, 360);
    leaves(0, 180);
    const Color petalColours[3] = {kPearl, s.light, kBlossomPink};
    const std::vector<V> flowers = alongEllipse(centre, radii, -6, 186, 7);
    for (std::size_t i = 0; i < flowers.size(); ++i) {
        const float k = i == 3 ? 1.3f : 1.0f;
        const Color petal = petalColours[i % 3];
        p.fillOutlined(roundPetals(flowers[i], 5, 7 * k, 6.5f * k), petal, shade(petal, 0.7f), 2.5f);
        flowerHeart(p, flowers[i], 4.5f * k);
    }
}

void roundGlasses(SpritePainter& p, const Swatch& s) {
    const V lenses[2] = {{46, 84}, {114, 84}};
    const Shape frame = unite(unite(ring(lenses[0], 30, 11), ring(lenses[1], 30, 11)),
                              unite(arc({80, 86}, 13, 200, 340, 7),
                                    unite(capsule({16, 76}, {6, 68}, 4), capsule({144, 76}, {154, 68}, 4))));
    drop(p, unite(circle(lenses[0], 35), circle(lenses[1], 35)));
    for (V c : lenses) {
        p.fill(circle(c, 26),
               Paint::gradient(s.light.withAlpha(0.75f), tintTowardsWhite(s.light, 0.5f).withAlpha(0.6f),
                               c.y - 26, c.y + 26));
        p.fill(capsule(c + V(-14, 2), c + V(2, -14), 4), Color::white().withAlpha(0.7f));
        p.fill(capsule(c + V(-6, 10), c + V(10, -6), 2), Color::white().withAlpha(0.5f));
    }
    p.fillOutlined(frame, body(s, 50, 118), s.deep, 3);
    for (V c : lenses) p.fill(arc(c, 30, 200, 250, 3), Color::white().withAlpha(0.55f));
}

void beret(SpritePainter& p, const Swatch& s) {
    const Shape cap = rotate(ellipse({82, 72}, {64, 34}), {82, 72}, -8);
    const Shape band = capsule({40, 106}, {116, 102}, 9);
    drop(p, unite(cap, band));
    p.fillOutlined(capsule({86, 42}, {90, 26}, 5), Paint(s.deep), shade(s.deep, 0.8f), 2.5f);
    p.fillOutlined(cap, body(s, 38, 106), s.deep, 4);
    p.fill(arc({84, 150}, 82, 232, 300, 3), s.deep.withAlpha(0.22f));
    p.fill(rotate(ellipse({56, 58}, {18, 7}), {56, 58}, -20), Color::white().withAlpha(0.5f));
    p.fillOutlined(band, Paint::gradient(s.fill, s.deep, 94, 114), shade(s.deep, 0.8f), 3);
}

void starHairband(SpritePainter& p, const Swatch& s) {
    const V centre(80, 104);
    const Shape band = arc(centre, 56, 190, 350, 14);
    drop(p, band);
    p.fillOutlined(band, body(s, 40, 110), s.deep, 4);
    p.fill(arc(centre, 58, 205, 250, 3), Color::white().withAlpha(0.5f));
    const V at = onCircle(centre, 56, 302);
    const Shape charm = star(at, 32, 14, 5, -108);
    drop(p, charm);
    p.fillOutlined(charm, body(kGold, at.y - 32, at.y + 28), kGold.deep, 4);
    p.fillOutlined(circle(at, 8), Paint::gradient(Color::white(), s.light, at.y - 8, at.y + 8), s.deep, 2.5f);
    glint(p, at + V(-2.5f, -3), 2.2f);
    twinkle(p, {40, 34}, 9);
}

void catEars(SpritePainter& p, const Swatch& s) {
    const V centre(80, 110);
    const float radius = 56;
    for (float degrees : {234.0f, 306.0f}) {
        const V base = onCircle(centre, radius - 2, degrees);
        const V out = onCircle({0, 0}, 1, degrees);
        const V side(-out.y, out.x);
        const Shape ear =
            grow(polygon({base + side * 20.0f, base + out * 42.0f + side * 3.0f, base - side * 20.0f}), 5);
        p.fillOutlined(ear, body(s, base.y - 46, base.y), s.deep, 4);
        p.fill(grow(polygon({base + side * 10.0f + out * 4.0f, base + out * 28.0f + side * 2.0f,
                             base - side * 10.0f + out * 4.0f}),
                    3),
               Paint::gradient(tintTowardsWhite(kEarPink, 0.3f), kEarPink, base.y - 30, base.y));
    }
    const Shape band = arc(centre, radius, 192, 348, 12);
    drop(p, band);
    p.fillOutlined(band, Paint::gradient(s.fill, s.deep, 50, 110), shade(s.deep, 0.78f), 3.5f);
    p.fill(arc(centre, radius + 1, 210, 250, 2.5f), Color::white().withAlpha(0.45f));
}

void daisyPin(SpritePainter& p, const Swatch& s) {
    const V big(90, 88);
    const V small(40, 46);
    const Shape bigPetals = petals(big, 11, 12, 47, 13);
    const Shape smallPetals = petals(small, 8, 7, 27, 11);
    drop(p, unite(unite(bigPetals, smallPetals),
                  unite(leafShape(big + V(-10, 30), 40, 20, 125), leafShape(big + V(10, 30), 40, 20, 55))));
    leaf(p, big + V(-10, 30), 40, 20, 125, s.deep);
    leaf(p, big + V(10, 30), 40, 20, 55, s.deep);
    p.fillOutlined(smallPetals, Paint::gradient(Color::white(), s.light, 20, 72), s.deep, 3);
    flowerHeart(p, small, 8);
    p.fillOutlined(bigPetals, body(s, 40, 136), s.deep, 3);
    for (int i = 0; i < 11; ++i) {
        const float a = -90.0f + 360.0f * static_cast<float>(i) / 11.0f;
        p.fill(capsule(onCircle(big, 20, a), onCircle(big, 36, a), 1.2f), Color::white().withAlpha(0.45f));
    }
    flowerHeart(p, big, 15);
}

void tiara(SpritePainter& p, const Swatch& s) {
    const V centre(80, 220);
    const float radius = 120;
    const Paint silver = Paint::gradient(Color::white(), Color::lerp(kSilver, kSilverDeep, 0.25f), 30, 120);
    // Spires standing out of the band, the middle one tallest with the heart.
    const float heights[5] = {36, 26, 64, 26, 36};
    Shape spires = arc(centre, radius, 236, 304, 12);
    V tips[5];
    for (int i = 0; i < 5; ++i) {
        const float degrees = 270.0f + 13.0f * static_cast<float>(i - 2);
        const V base = onCircle(centre, radius, degrees);
        const V out = onCircle({0, 0}, 1, degrees);
        const V side(-out.y, out.x);
        tips[i] = base + out * heights[i];
        spires = unite(spires, grow(polygon({base + side * 10.0f, tips[i], base - side * 10.0f}), 2.5f));
    }
    drop(p, spires);
    p.fillOutlined(spires, silver, kSilverDeep, 3.5f);
    for (int i = 0; i < 4; ++i)
        p.fill(circle(onCircle(centre, radius, 250.5f + 13.0f * static_cast<float>(i)), 2.4f),
               kSilverDeep.withAlpha(0.5f));
    for (int i = 0; i < 5; ++i) {
        if (i == 2) continue;
        p.fillOutlined(circle(tips[i], 7.5f), body(s, tips[i].y - 7, tips[i].y + 7), s.deep, 2.5f);
        glint(p, tips[i] + V(-2, -2), 1.8f);
    }
    const V heartAt = tips[2] + V(0, 4);
    p.fillOutlined(heart(heartAt, 38), body(s, heartAt.y - 15, heartAt.y + 18), s.deep, 3);
    glint(p, heartAt + V(-7, -6), 3);
    twinkle(p, {30, 50}, 10);
    twinkle(p, {132, 42}, 8);
}

void heartSunglasses(SpritePainter& p, const Swatch& s) {
    const V lenses[2] = {{45, 86}, {115, 86}};
    const Color dark = shade(s.deep, 0.55f);
    const Shape frames = unite(heart(lenses[0], 62), heart(lenses[1], 62));
    const Shape bits = unite(arc({80, 78}, 9, 200, 340, 6),
                             unite(capsule({14, 74}, {5, 66}, 4), capsule({146, 74}, {155, 66}, 4)));
    drop(p, frames);
    p.fillOutlined(unite(frames, bits), body(s, 56, 120), s.deep, 3.5f);
    for (V c : lenses) {
        const Shape lens = heart(c, 46);
        p.fill(lens, Paint::gradient(Color::lerp(dark, s.fill, 0.3f), dark, c.y - 22, c.y + 30));
        p.fill(capsule(c + V(-18, -8), c + V(-10, -16), 3.5f), Color::white().withAlpha(0.7f));
        p.fill(circle(c + V(-4, -12), 2.5f), Color::white().withAlpha(0.6f));
    }
}

void boater(SpritePainter& p, const Swatch& s) {
    const Shape brim = ellipse({80, 106}, {72, 24});
    drop(p, brim);
    p.fillOutlined(brim, body(s, 82, 130), s.deep, 4);
    p.stroke(ellipse({80, 108}, {54, 16}), s.deep.withAlpha(0.2f), 2);
    const Shape top = ellipse({80, 58}, {40, 11});
    const Shape crown = unite(unite(roundRect({40, 58}, {120, 102}, 0), top), ellipse({80, 102}, {40, 11}));
    p.fillOutlined(crown, body(s, 46, 112), s.deep, 4);
    p.fillOutlined(top, Paint::gradient(tintTowardsWhite(s.light, 0.3f), s.light, 47, 69), s.deep, 3);
    const Shape band = subtract(crown, unite(above(84), ellipse({80, 84}, {40, 11})));
    p.fillOutlined(band, Paint::gradient(s.deep, shade(s.deep, 0.9f), 84, 112), shade(s.deep, 0.8f), 3);
    p.fill(capsule({50, 68}, {50, 82}, 3.5f), Color::white().withAlpha(0.45f));
    const V flower(106, 98);
    p.fillOutlined(roundPetals(flower, 6, 6, 5.5f), kBoaterFlower, shade(kBoaterFlower, 0.72f), 2);
    flowerHeart(p, flower, 4);
}

// ---- the chest ----

void beadNecklace(SpritePainter& p, const Swatch& s) {
    const V centre(80, 74);
    const V radii(56, 54);
    // A fine gold cord closes the loop at the top, with its clasp.
    p.fill(path(alongEllipse(centre, radii, 200, 340, 24), 2), kGold.deep);
    p.fillOutlined(circle(onCircle(centre, 54, 270), 5), kGold.fill, kGold.deep, 2);
    const std::vector<V> at = alongEllipse(centre, radii, -28, 208, 21);
    drop(p, path(at, 9));
    for (std::size_t i = 0; i < at.size(); ++i) {
        if (i % 2) {
            p.fillOutlined(circle(at[i], 4.5f), body(kGold, at[i].y - 4, at[i].y + 4), kGold.deep, 1.5f);
            continue;
        }
        const bool front = i == at.size() / 2;
        const float r = front ? 13.0f : 9.0f;
        const Color colour = (i / 2) % 2 ? s.light : s.fill;
        const V c = at[i] + (front ? V(0, 3) : V(0, 0));
        p.fillOutlined(circle(c, r),
                       Paint::gradient(tintTowardsWhite(colour, 0.45f), colour, c.y - r, c.y + r), s.deep,
                       2.5f);
        glint(p, c + V(-0.35f, -0.4f) * r, r * 0.25f);
    }
}

void heartPendant(SpritePainter& p, const Swatch& s) {
    std::vector<V> chain;
    for (int i = 0; i <= 24; ++i) {
        const float x = -1.0f + 2.0f * static_cast<float>(i) / 24.0f;
        chain.push_back({80 + 54 * x, 16 + 66 * (1 - x * x)});
    }
    p.fill(path(chain, 2.2f), kGold.deep);
    for (std::size_t i = 1; i + 1 < chain.size(); ++i) p.fill(circle(chain[i], 1.6f), kGold.light);
    p.fill(ring({80, 90}, 6, 3.5f), kGold.fill);
    p.stroke(ring({80, 90}, 6, 3.5f), kGold.deep, 1.2f);
    const V at(80, 122);
    const Shape pendant = heart(at, 60);
    drop(p, pendant);
    p.fillOutlined(pendant, body(s, at.y - 24, at.y + 30), s.deep, 3.5f);
    p.fill(grow(heart(at + V(0, -2), 60), -12), Color::white().withAlpha(0.12f));
    p.fill(rotate(ellipse(at + V(-14, -10), {7, 4}), at + V(-14, -10), -40), Color::white().withAlpha(0.8f));
    glint(p, at + V(-20, -2), 2.2f);
    twinkle(p, {122, 110}, 8);
}

void bowTie(SpritePainter& p, const Swatch& s) {
    const Shape left = grow(polygon({{74, 80}, {22, 52}, {12, 70}, {12, 90}, {22, 108}}), 6);
    const Shape right = grow(polygon({{86, 80}, {138, 52}, {148, 70}, {148, 90}, {138, 108}}), 6);
    drop(p, unite(left, right));
    const Paint wing = body(s, 46, 114);
    p.fillOutlined(left, wing, s.deep, 4);
    p.fillOutlined(right, wing, s.deep, 4);
    for (float side : {-1.0f, 1.0f}) {
        const float x = 80 + 14 * side;
        p.fill(capsule({x, 74}, {x + 34 * side, 62}, 1.8f), s.deep.withAlpha(0.4f));
        p.fill(capsule({x, 86}, {x + 34 * side, 98}, 1.8f), s.deep.withAlpha(0.4f));
        p.fill(capsule({80 + 44 * side, 60}, {80 + 60 * side, 62}, 3), Color::white().withAlpha(0.5f));
    }
    p.fillOutlined(roundRect({66, 64}, {94, 96}, 9), Paint::gradient(s.fill, shade(s.fill, 0.8f), 64, 96),
                   s.deep, 4);
    p.fill(capsule({74, 71}, {74, 77}, 2.5f), Color::white().withAlpha(0.55f));
}

void flowerBrooch(SpritePainter& p, const Swatch& s) {
    const V at(80, 74);
    const Shape flower = roundPetals(at, 6, 26, 22);
    drop(p, unite(flower,
                  unite(leafShape(at + V(-16, 32), 42, 22, 140), leafShape(at + V(16, 32), 42, 22, 40))));
    leaf(p, at + V(-16, 32), 42, 22, 140, s.deep);
    leaf(p, at + V(16, 32), 42, 22, 40, s.deep);
    p.fillOutlined(flower, body(s, 28, 122), s.deep, 3.5f);
    for (int i = 0; i < 6; ++i) {
        const float a = -90.0f + 60.0f * static_cast<float>(i);
        p.fill(capsule(onCircle(at, 20, a), onCircle(at, 38, a), 1.5f), s.deep.withAlpha(0.3f));
        p.fill(circle(onCircle(at, 32, a - 14), 4), Color::white().withAlpha(0.4f));
    }
    flowerHeart(p, at, 16);
    // A drop of dew on a petal.
    const V dew = onCircle(at, 36, -30);
    p.fillOutlined(circle(dew, 5), Color::white().withAlpha(0.85f), shade(s.fill, 0.9f).withAlpha(0.6f),
                   1.5f);
    glint(p, dew + V(-1.5f, -1.5f), 1.5f);
}

void neckerchief(SpritePainter& p, const Swatch& s) {
    const V centre(80, 52);
    const V radii(52, 24);
    const Shape roll = path(alongEllipse(centre, radii, 0, 360, 40), 11);
    const V knot(98, 78);
    const Shape endLeft = grow(polygon({{90, 82}, {98, 88}, {84, 136}, {70, 124}}), 5);
    const Shape endRight = grow(polygon({{102, 84}, {110, 80}, {132, 124}, {116, 134}}), 5);
    drop(p, unite(roll, unite(endLeft, endRight)));
    p.fillOutlined(roll, Paint::gradient(shade(s.fill, 0.88f), s.fill, 26, 80), s.deep, 3.5f);
    // The front of the roll, nearer, in fuller light.
    p.fill(intersect(grow(roll, -3.5f), below(centre.y + 6)), Paint::gradient(s.light, s.fill, 54, 84));
    p.fill(path(alongEllipse(centre, radii + V(0, 4), 30, 80, 12), 2.5f), Color::white().withAlpha(0.45f));
    const Paint cloth = body(s, 80, 136);
    p.fillOutlined(endLeft, cloth, s.deep, 3.5f);
    p.fillOutlined(endRight, cloth, s.deep, 3.5f);
    p.fill(capsule({90, 98}, {82, 124}, 1.6f), s.deep.withAlpha(0.35f));
    p.fill(capsule({110, 96}, {120, 122}, 1.6f), s.deep.withAlpha(0.35f));
    p.fillOutlined(ellipse(knot, {15, 13}), Paint::gradient(tintTowardsWhite(s.light, 0.3f), s.light, 66, 92),
                   s.deep, 3.5f);
    p.fill(capsule(knot + V(-6, -4), knot + V(-2, -7), 2.5f), Color::white().withAlpha(0.6f));
}

void starChoker(SpritePainter& p, const Swatch& s) {
    const V centre(80, 50);
    const V radii(54, 24);
    const Shape ribbon = path(alongEllipse(centre, radii, 0, 360, 40), 7);
    drop(p, ribbon);
    p.fillOutlined(ribbon, Paint::gradient(shade(s.deep, 0.85f), s.deep, 26, 80), shade(s.deep, 0.7f), 3);
    p.fill(intersect(grow(ribbon, -3), below(centre.y + 6)),
           Paint::gradient(Color::lerp(s.deep, s.fill, 0.5f), s.deep, 56, 80));
    p.fill(path(alongEllipse(centre, radii + V(0, 2), 110, 160, 10), 1.8f), Color::white().withAlpha(0.4f));
    const V ringAt(80, 84);
    p.fill(ring(ringAt, 6, 3.5f), kGold.fill);
    p.stroke(ring(ringAt, 6, 3.5f), kGold.deep, 1.2f);
    const V at(80, 118);
    const Shape charm = star(at, 36, 16, 5);
    drop(p, charm);
    p.fillOutlined(charm, body(s, at.y - 36, at.y + 30), s.deep, 4);
    p.fill(grow(charm, -10), Color::white().withAlpha(0.15f));
    p.fillOutlined(circle(at, 6.5f), body(kGold, at.y - 6, at.y + 6), kGold.deep, 2);
    glint(p, at + V(-2, -2), 1.8f);
    twinkle(p, {124, 100}, 8);
}

// A number the game has no accessory for: a wrapped gift, so the card still looks finished.
void gift(SpritePainter& p, const Swatch& s) {
    const Shape box = roundRect({32, 66}, {128, 140}, 10);
    drop(p, box);
    p.fillOutlined(box, body(s, 66, 140), s.deep, 4);
    p.fillOutlined(roundRect({26, 52}, {134, 74}, 8), Paint(s.light), s.deep, 4);
    p.fill(roundRect({72, 56}, {88, 136}, 0), kGold.fill);
    ribbonBow(p, {80, 50}, 0.4f, kGold, false);
}

}  // namespace

SpritePicture AccessoryPicture(int number) {
    const Swatch s = paletteSwatch(number);
    SpritePainter p(kSize, kSize);
    switch (number) {
        case 1:
            bow(p, s);
            break;
        case 2:
            sunHat(p, s);
            break;
        case 3:
            crown(p);
            break;
        case 4:
            flowerWreath(p, s);
            break;
        case 5:
            roundGlasses(p, s);
            break;
        case 6:
            beret(p, s);
            break;
        case 7:
            starHairband(p, s);
            break;
        case 8:
            catEars(p, s);
            break;
        case 9:
            daisyPin(p, s);
            break;
        case 10:
            tiara(p, s);
            break;
        case 11:
            heartSunglasses(p, s);
            break;
        case 12:
            boater(p, s);
            break;
        case 1001:
            beadNecklace(p, s);
            break;
        case 1002:
            heartPendant(p, s);
            break;
        case 1003:
            bowTie(p, s);
            break;
        case 1004:
            flowerBrooch(p, s);
            break;
        case 1005:
            neckerchief(p, s);
            break;
        case 1006:
            starChoker(p, s);
            break;
        default:
            gift(p, s);
            break;
    }
    return p.finish();
}

}  // namespace atelier::content
