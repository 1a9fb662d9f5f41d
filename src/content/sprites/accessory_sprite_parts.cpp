/*
 * Supplies the shapes and small painted details that the accessory pictures are put together from.
 * Some functions return a shape or points for the caller to paint, shadow or cut; the others paint
 * straight onto the given painter, layer over layer, so the order of calls decides what covers
 * what. Angles are in degrees and grow clockwise because y points down, and most positions are
 * found through onCircle.
 */
#include "content/sprites/accessory_sprite_parts.h"

#include <algorithm>
#include <cmath>

namespace atelier::content::accessory_picture {

namespace {

const Color kGlint = Color::white().withAlpha(0.75f);

}  // namespace

Paint body(const Swatch& s, float y0, float y1) {
    return Paint::gradient(s.light, s.fill, y0, y1);
}

Shape above(float y) {
    // The rectangle reaches far beyond the 160 pixel picture, so it serves as a half plane when
    // intersected with another shape.
    return roundRect({-1000, -1000}, {1000, y}, 0);
}
Shape below(float y) {
    return roundRect({-1000, y}, {1000, 1000}, 0);
}

V onCircle(V centre, float radius, float degrees) {
    // With y down, 0 is to the right, 90 at the bottom and 270 or -90 at the top.
    const float a = glm::radians(degrees);
    return centre + V(std::cos(a), std::sin(a)) * radius;
}

std::vector<V> alongEllipse(V centre, V radii, float fromDegrees, float toDegrees, int count) {
    // Equal steps in angle would crowd the points at the ends of the longer axis. So the arc is
    // first cut into 256 short pieces with their running length, and the points are then placed at
    // equal distances along it. Entry i of length belongs to point i of fine.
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
        // Both ends are included: a length of 90 and a count of 4 give 0, 30, 60 and 90. A single
        // point sits at the start, and this also avoids dividing by zero.
        const float at =
            count > 1 ? length.back() * static_cast<float>(k) / static_cast<float>(count - 1) : 0.0f;
        while (j + 1 < fine.size() && length[j] < at) ++j;
        const float t = (at - length[j - 1]) / std::max(length[j] - length[j - 1], 1e-6f);
        points.push_back(fine[j - 1] + (fine[j] - fine[j - 1]) * std::clamp(t, 0.0f, 1.0f));
    }
    return points;
}

void drop(SpritePainter& p, const Shape& shape) {
    p.shadow(shape, {0, 5}, 4, kShadowTone.withAlpha(0.16f));
}

void twinkle(SpritePainter& p, V centre, float size) {
    p.fillOutlined(star(centre, size, size * 0.32f, 4), Color::white(), kSun.deep.withAlpha(0.7f), 2);
}

void glint(SpritePainter& p, V centre, float radius) {
    p.fill(circle(centre, radius), kGlint);
}

Shape petals(V centre, int count, float inner, float outer, float width, float turnDegrees) {
    Shape all = circle(centre, inner);
    for (int i = 0; i < count; ++i) {
        const float a = turnDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(count);
        // The stroke stops half a width short so that its round end reaches outer exactly: with
        // outer 30 and width 8, the axis ends at 26 and the cap adds 4.
        all = unite(all, capsule(onCircle(centre, inner, a), onCircle(centre, outer - width * 0.5f, a),
                                 width * 0.5f));
    }
    return all;
}

Shape roundPetals(V centre, int count, float reach, float radius, float turnDegrees) {
    Shape all = circle(centre, reach);
    for (int i = 0; i < count; ++i)
        all = unite(all,
                    circle(onCircle(centre, reach,
                                    turnDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(count)),
                           radius));
    return all;
}

void flowerHeart(SpritePainter& p, V centre, float radius) {
    p.fillOutlined(circle(centre, radius),
                   Paint::gradient(kGold.light, kGold.fill, centre.y - radius, centre.y + radius), kGold.deep,
                   std::max(1.5f, radius * 0.2f));
    // Below a radius of 9 the seeds would be less than 0.9 pixels in radius, so they are left out.
    if (radius >= 9.0f)
        for (int i = 0; i < 5; ++i)
            p.fill(circle(onCircle(centre, radius * 0.45f, 30.0f + 72.0f * static_cast<float>(i)),
                          radius * 0.1f),
                   kGold.deep.withAlpha(0.6f));
    glint(p, centre + V(-0.35f, -0.35f) * radius, radius * 0.22f);
}

Shape leafShape(V stalk, float length, float width, float degrees) {
    const V middle = onCircle(stalk, length * 0.5f, degrees);
    // The ellipse is laid flat round the middle of the leaf and turned about that same point,
    // which brings one tip back onto the stalk.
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

void ribbonBow(SpritePainter& p, V knot, float k, const Swatch& s, bool tails, bool shadowed) {
    auto at = [&](float x, float y) { return knot + V(x, y) * k; };
    // Small bows keep a visible outline: at k = 0.4 the scaled width would be 1.6, so 2 is used.
    const float line = std::max(2.0f, 4.0f * k);
    // Left and right points mirror each other about x = 0, so a change to one side needs the same
    // change on the other. The tails are painted first and the knot last, which hides where the
    // pieces meet.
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

}  // namespace atelier::content::accessory_picture
