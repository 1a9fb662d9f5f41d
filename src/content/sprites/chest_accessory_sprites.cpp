/*
 * Paints the accessories worn at the neck and chest, one function for each, at fixed positions on
 * the 160 pixel card. The functions share no state and work from back to front: what lies behind
 * comes first, then a shadow, the main shape in the swatch's colours, and last the highlights.
 * Curved pieces take their points from alongEllipse, so beads and bands follow the same kind of
 * loop.
 */
#include "content/sprites/chest_accessory_sprites.h"

#include <vector>

#include "content/AccessoryCatalogue.h"
#include "content/sprites/accessory_sprite_parts.h"

namespace atelier::content::accessory_picture {

void beadNecklace(SpritePainter& p, const Swatch& s) {
    const V centre(80, 74);
    const V radii(56, 54);
    // A fine gold cord closes the loop at the top, with its clasp.
    p.fill(path(alongEllipse(centre, radii, 200, 340, 24), 2), kGold.deep);
    p.fillOutlined(circle(onCircle(centre, 54, 270), 5), kGold.fill, kGold.deep, 2);
    // The 21 points put number 10 at the very bottom. Its index must be even, because odd ones
    // become small gold beads: with 23 points the middle would be 11 and the large front bead
    // would vanish.
    const std::vector<V> at = alongEllipse(centre, radii, -28, 208, 21);
    drop(p, path(at, 9));
    for (std::size_t i = 0; i < at.size(); ++i) {
        if (i % 2) {
            p.fillOutlined(circle(at[i], 4.5f), body(kGold, at[i].y - 4, at[i].y + 4), kGold.deep, 1.5f);
            continue;
        }
        const bool front = i == at.size() / 2;
        const float r = front ? 13.0f : 9.0f;
        // Halving the index counts the coloured beads alone, so fill and light alternate along
        // them; the front one, 10 / 2 = 5, gets light.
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
        // The chain hangs as a parabola: x = -1 and 1 give the upper ends at y = 16, and x = 0
        // gives the lowest point at 82, just above the ring centred at 90.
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
    // The wings mirror each other about x = 80, as 74 and 86 or 12 and 148 show. Their inner ends
    // lie under the knot, which is painted after them.
    const Shape left = grow(polygon({{74, 80}, {22, 52}, {12, 70}, {12, 90}, {22, 108}}), 6);
    const Shape right = grow(polygon({{86, 80}, {138, 52}, {148, 70}, {148, 90}, {138, 108}}), 6);
    drop(p, unite(left, right));
    const Paint wing = body(s, 46, 114);
    p.fillOutlined(left, wing, s.deep, 4);
    p.fillOutlined(right, wing, s.deep, 4);
    for (float side : {-1.0f, 1.0f}) {
        // This is the edge of the knot, 66 or 94, so the creases seem to come out from under it
        // and spread towards the wing tips.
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
    // One shadow is cast for flower and leaves together, so it does not darken where they overlap.
    // The leaf numbers are repeated in the two leaf calls below and must be kept the same.
    drop(p, unite(flower,
                  unite(leafShape(at + V(-16, 32), 42, 22, 140), leafShape(at + V(16, 32), 42, 22, 40))));
    leaf(p, at + V(-16, 32), 42, 22, 140, s.deep);
    leaf(p, at + V(16, 32), 42, 22, 40, s.deep);
    p.fillOutlined(flower, body(s, 28, 122), s.deep, 3.5f);
    for (int i = 0; i < 6; ++i) {
        // These angles repeat the count of 6 and the default turn of roundPetals, so each crease
        // runs along the middle of a petal. It starts at 20, clear of the heart's radius of 16.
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
    // The full turn ends on its starting point, which closes the roll into a loop round the neck.
    const Shape roll = path(alongEllipse(centre, radii, 0, 360, 40), 11);
    const V knot(98, 78);
    const Shape endLeft = grow(polygon({{90, 82}, {98, 88}, {84, 136}, {70, 124}}), 5);
    const Shape endRight = grow(polygon({{102, 84}, {110, 80}, {132, 124}, {116, 134}}), 5);
    drop(p, unite(roll, unite(endLeft, endRight)));
    // The whole loop is painted in the darker tone first. The lighter front that follows is shrunk
    // by 3.5 so that the outline stays visible, and cut to the rows below y = 58.
    p.fillOutlined(roll, Paint::gradient(shade(s.fill, 0.88f), s.fill, 26, 80), s.deep, 3.5f);
    // The front of the roll, nearer, in fuller light.
    p.fill(intersect(grow(roll, -3.5f), below(centre.y + 6)), Paint::gradient(s.light, s.fill, 54, 84));
    p.fill(path(alongEllipse(centre, radii + V(0, 4), 30, 80, 12), 2.5f), Color::white().withAlpha(0.45f));
    const Paint cloth = body(s, 80, 136);
    // Both ends go over the roll, and the knot painted later hides their tops.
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
    // The ribbon uses the swatch's deep tone, so the charm, painted from light to fill, stands out
    // against it.
    p.fillOutlined(ribbon, Paint::gradient(shade(s.deep, 0.85f), s.deep, 26, 80), shade(s.deep, 0.7f), 3);
    p.fill(intersect(grow(ribbon, -3), below(centre.y + 6)),
           Paint::gradient(Color::lerp(s.deep, s.fill, 0.5f), s.deep, 56, 80));
    p.fill(path(alongEllipse(centre, radii + V(0, 2), 110, 160, 10), 1.8f), Color::white().withAlpha(0.4f));
    const V ringAt(80, 84);
    p.fill(ring(ringAt, 6, 3.5f), kGold.fill);
    p.stroke(ring(ringAt, 6, 3.5f), kGold.deep, 1.2f);
    const V at(80, 118);
    const Shape charm = star(at, 36, 16, 5);
    // This second shadow comes after the ribbon and ring, so the star casts it on them as well as
    // on the card.
    drop(p, charm);
    p.fillOutlined(charm, body(s, at.y - 36, at.y + 30), s.deep, 4);
    // Shrinking the star by 10 leaves a rim in the full colour round a paler middle.
    p.fill(grow(charm, -10), Color::white().withAlpha(0.15f));
    p.fillOutlined(circle(at, 6.5f), body(kGold, at.y - 6, at.y + 6), kGold.deep, 2);
    glint(p, at + V(-2, -2), 1.8f);
    twinkle(p, {124, 100}, 8);
}

}  // namespace atelier::content::accessory_picture
