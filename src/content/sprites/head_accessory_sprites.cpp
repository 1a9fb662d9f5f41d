/*
 * Paints one head accessory per function by laying filled shapes over each other on the painter it
 * is given, so the order of the calls is the order from back to front. Positions are card pixels
 * with y growing downwards, and angles are degrees in which 270 points straight up. Colours come
 * from the swatch, with its light tone at the top of a gradient and its deep tone for outlines,
 * except in the crown, which takes no swatch. Nothing is kept between calls, so the functions can
 * be run in any order; gradient ends are absolute heights, so they have to move along with the
 * shape they colour.
 */
#include "content/sprites/head_accessory_sprites.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/AccessoryCatalogue.h"
#include "content/sprites/accessory_sprite_parts.h"

namespace atelier::content::accessory_picture {

void bow(SpritePainter& p, const Swatch& s) {
    ribbonBow(p, {80, 76}, 1.0f, s, true, true);
}

void sunHat(SpritePainter& p, const Swatch& s) {
    const Paint straw = Paint::gradient(s.light, Color::lerp(s.light, s.fill, 0.35f), 40, 130);
    // The three brim fills are one ellipse shrunk in steps: the full size leaves a 3-pixel deep
    // edge, and the next leaves a 5-pixel ring of ribbon before the straw begins. Painted in
    // another order, the larger ones would hide the smaller.
    const Shape brim = ellipse({80, 104}, {74, 28});
    drop(p, brim);
    p.fill(brim, s.deep);
    p.fill(grow(brim, -3), s.fill);  // the ribbon round the brim's edge
    p.fill(grow(brim, -8), straw);
    p.stroke(ellipse({80, 106}, {54, 18}), s.deep.withAlpha(0.18f), 2);
    // A dome cut off at y 98 and closed with a flat ellipse at that height, so the crown's foot is
    // curved like something round seen from slightly above. Its lowest point is 98 + 12 = 110.
    const Shape crown = unite(intersect(ellipse({80, 98}, {40, 54}), above(98)), ellipse({80, 98}, {40, 12}));
    p.fillOutlined(crown, straw, s.deep, 4);
    // Cutting with an ellipse of the same radii as the crown's foot gives the band two matching
    // curves. In the middle it runs from 80 + 12 = 92 down to 110, which is 18 pixels.
    const Shape band = subtract(crown, unite(above(80), ellipse({80, 80}, {40, 12})));
    p.fillOutlined(band, Paint(s.fill), s.deep, 3);
    p.fill(rotate(ellipse({62, 62}, {7, 15}), {62, 62}, 20), Color::white().withAlpha(0.5f));
    ribbonBow(p, {108, 93}, 0.34f, s, true);
}

void crown(SpritePainter& p) {
    // The foot of the spikes ends at y 118, inside the band's 98 to 134. The band is painted later
    // and covers it, so the two must keep overlapping.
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
    // These are the five upper corners of the polygon above, written out again; a spike that is
    // moved needs its pearl moved too. Only the middle tip, at y 36, passes the test below 40 and
    // gets the larger pearl.
    for (V tip : {V(22, 58), V(54, 64), V(80, 36), V(106, 64), V(138, 58)}) {
        p.fillOutlined(circle(tip, tip.y < 40 ? 8.0f : 7.0f),
                       Paint::gradient(Color::white(), kAccessoryPearl, tip.y - 8, tip.y + 8), kSilverDeep,
                       2.5f);
        glint(p, tip + V(-2.5f, -2.5f), 2);
    }
    p.fillOutlined(band, Paint::gradient(kGold.fill, shade(kGold.fill, 0.9f), 98, 134), kGold.deep, 4);
    p.fill(capsule({32, 106}, {128, 106}, 1.5f), kGold.deep.withAlpha(0.55f));
    p.fill(capsule({32, 126}, {128, 126}, 1.5f), kGold.deep.withAlpha(0.55f));
    const Color gems[5] = {kAccessoryGemBlue, kAccessoryGemGreen, kAccessoryGemRed, kAccessoryGemBlue,
                           kAccessoryGemGreen};
    for (int i = 0; i < 5; ++i) {
        // Gem centres fall at x 40, 60, 80, 100 and 120, and at y 116, halfway between the two
        // engraved lines at 106 and 126.
        const V c(40.0f + 20.0f * static_cast<float>(i), 116);
        const float r = i == 2 ? 9.0f : 6.5f;
        // A rounded square turned by 45 degrees about its own centre stands on its corner as a
        // diamond. The gradient and the glint are worked out from the same centre and radius, so
        // the larger middle gem needs no numbers of its own.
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
        // Each leaf follows the direction to the next point and is then turned 40 degrees to one
        // side or the other by its index. The last point has no next one, so it takes the
        // direction from the point before it; otherwise the difference would be zero and the leaf
        // would lose the curve's direction.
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
    const Color petalColours[3] = {kAccessoryPearl, s.light, kAccessoryBlossomPink};
    const std::vector<V> flowers = alongEllipse(centre, radii, -6, 186, 7);
    for (std::size_t i = 0; i < flowers.size(); ++i) {
        // Index 3 is the middle one of seven flowers, and its petals and heart are both enlarged
        // by 1.3.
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
    // Full discs are used here instead of the rings, because the lenses are see-through and would
    // otherwise have nothing behind them but the card.
    drop(p, unite(circle(lenses[0], 35), circle(lenses[1], 35)));
    for (V c : lenses) {
        p.fill(circle(c, 26),
               Paint::gradient(s.light.withAlpha(0.75f), tintTowardsWhite(s.light, 0.5f).withAlpha(0.6f),
                               c.y - 26, c.y + 26));
        p.fill(capsule(c + V(-14, 2), c + V(2, -14), 4), Color::white().withAlpha(0.7f));
        p.fill(capsule(c + V(-6, 10), c + V(10, -6), 2), Color::white().withAlpha(0.5f));
    }
    // The frame is joined into one shape, so its outline does not cross where the bridge and side
    // pieces meet the rings. It comes after the lenses to cover their edges.
    p.fillOutlined(frame, body(s, 50, 118), s.deep, 3);
    for (V c : lenses) p.fill(arc(c, 30, 200, 250, 3), Color::white().withAlpha(0.55f));
}

void beret(SpritePainter& p, const Swatch& s) {
    const Shape cap = rotate(ellipse({82, 72}, {64, 34}), {82, 72}, -8);
    const Shape band = capsule({40, 106}, {116, 102}, 9);
    drop(p, unite(cap, band));
    // The stalk goes first so that the cap hides its lower end; the band goes last, over the cap's
    // lower edge.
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
    // The star is centred on the band's own circle, at 302 degrees, or about (110, 56). Everything
    // on the charm is placed from this point, so changing the angle moves it as a whole.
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
        // Two directions carry the whole ear: `out` points away from the hairband's centre and
        // `side` runs along the band. The angles lie 36 degrees either side of the top. At 234 the
        // base is about (48, 66) and the tip about (26, 30) before the shape is grown by 5.
        const V base = onCircle(centre, radius - 2, degrees);
        const V out = onCircle({0, 0}, 1, degrees);
        const V side(-out.y, out.x);
        const Shape ear =
            grow(polygon({base + side * 20.0f, base + out * 42.0f + side * 3.0f, base - side * 20.0f}), 5);
        p.fillOutlined(ear, body(s, base.y - 46, base.y), s.deep, 4);
        p.fill(grow(polygon({base + side * 10.0f + out * 4.0f, base + out * 28.0f + side * 2.0f,
                             base - side * 10.0f + out * 4.0f}),
                    3),
               Paint::gradient(tintTowardsWhite(kAccessoryEarPink, 0.3f), kAccessoryEarPink, base.y - 30,
                               base.y));
    }
    // The band is painted after both ears to cover their feet, which start 2 pixels inside its
    // middle line.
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
        // Eleven strokes, about 32.7 degrees apart from the top onwards, one for each of the big
        // flower's 11 petals. The two counts have to change together. The strokes start 20 pixels
        // out, clear of the heart of size 15.
        const float a = -90.0f + 360.0f * static_cast<float>(i) / 11.0f;
        p.fill(capsule(onCircle(big, 20, a), onCircle(big, 36, a), 1.2f), Color::white().withAlpha(0.45f));
    }
    flowerHeart(p, big, 15);
}

void tiara(SpritePainter& p, const Swatch& s) {
    // The centre lies below the 160-pixel card, so only a shallow piece of a large circle is seen,
    // with its highest point at 220 - 120 = 100.
    const V centre(80, 220);
    const float radius = 120;
    const Paint silver =
        Paint::gradient(Color::white(), Color::lerp(kAccessorySilver, kSilverDeep, 0.25f), 30, 120);
    // Spires standing out of the band, the middle one tallest with the heart.
    const float heights[5] = {36, 26, 64, 26, 36};
    Shape spires = arc(centre, radius, 236, 304, 12);
    V tips[5];
    for (int i = 0; i < 5; ++i) {
        // Spires stand at 244, 257, 270, 283 and 296 degrees. The middle one is 64 high and ends
        // at (80, 36). All are merged with the band before painting, so one outline runs round the
        // whole tiara; the tips are kept for the stones placed later.
        const float degrees = 270.0f + 13.0f * static_cast<float>(i - 2);
        const V base = onCircle(centre, radius, degrees);
        const V out = onCircle({0, 0}, 1, degrees);
        const V side(-out.y, out.x);
        tips[i] = base + out * heights[i];
        spires = unite(spires, grow(polygon({base + side * 10.0f, tips[i], base - side * 10.0f}), 2.5f));
    }
    drop(p, spires);
    p.fillOutlined(spires, silver, kSilverDeep, 3.5f);
    // Starting at 250.5 with the same step of 13 puts each dot halfway between two neighbouring
    // spires.
    for (int i = 0; i < 4; ++i)
        p.fill(circle(onCircle(centre, radius, 250.5f + 13.0f * static_cast<float>(i)), 2.4f),
               kSilverDeep.withAlpha(0.5f));
    for (int i = 0; i < 5; ++i) {
        // The middle tip is left free for the heart.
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
    // Here the frame is filled as solid hearts and the smaller, opaque lenses are laid on top,
    // which leaves the rim showing. Painting the lenses first would hide them.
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
    // The flat top is part of the crown's outline and is then painted again by itself in a lighter
    // tone, which makes it read as a lid.
    const Shape crown = unite(unite(roundRect({40, 58}, {120, 102}, 0), top), ellipse({80, 102}, {40, 11}));
    p.fillOutlined(crown, body(s, 46, 112), s.deep, 4);
    p.fillOutlined(top, Paint::gradient(tintTowardsWhite(s.light, 0.3f), s.light, 47, 69), s.deep, 3);
    // Made like the sun hat's band, by cutting with a curve that matches the crown's foot: in the
    // middle it runs from 84 + 11 = 95 to 102 + 11 = 113.
    const Shape band = subtract(crown, unite(above(84), ellipse({80, 84}, {40, 11})));
    p.fillOutlined(band, Paint::gradient(s.deep, shade(s.deep, 0.9f), 84, 112), shade(s.deep, 0.8f), 3);
    p.fill(capsule({50, 68}, {50, 82}, 3.5f), Color::white().withAlpha(0.45f));
    const V flower(106, 98);
    p.fillOutlined(roundPetals(flower, 6, 6, 5.5f), kAccessoryBoaterFlower,
                   shade(kAccessoryBoaterFlower, 0.72f), 2);
    flowerHeart(p, flower, 4);
}

}  // namespace atelier::content::accessory_picture
