/*
 * Draws pictures in software from distance functions. A Shape maps a point to its distance from an
 * edge, negative inside, and the combining functions wrap shapes into new ones. SpritePainter
 * samples a shape at pixel centres, turns the distance into coverage and lays the colour over a
 * float buffer with premultiplied alpha. Calls paint in order, later ones on top, so shadows and
 * backgrounds have to come first. finish() then converts the buffer to bytes with straight alpha.
 * Rows run downwards, so positive angles turn clockwise on screen.
 */
#include "content/sprites/sprite_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "platform/text/text_layout.h"

namespace atelier::content {
namespace {

// Makes a one pixel wide soft edge: a pixel centre on the edge is half covered, one 0.5 inside is
// full, one 0.5 outside is empty, and a distance of 0.2 gives 0.3.
float coverageOf(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// A channel in 0..1 as a byte, rounded half away from zero like std::lround: the sum is exact in double.
std::uint8_t toByte(float unit) {
    return static_cast<std::uint8_t>(static_cast<double>(unit * 255.0f) + 0.5);
}

}  // namespace

Color Paint::at(float y) const {
    // Written as !(y1 > y0) so that an empty or reversed span gives the flat top colour before the
    // division below could be by zero.
    if (top == bottom || !(y1 > y0)) return top;
    return Color::lerp(top, bottom, (y - y0) / (y1 - y0));
}

Shape circle(glm::vec2 centre, float radius) {
    return [=](glm::vec2 p) { return glm::length(p - centre) - radius; };
}

Shape ellipse(glm::vec2 centre, glm::vec2 radii) {
    // Scaled circle distance: good enough for soft edges of moderately squashed ellipses.
    return [=](glm::vec2 p) {
        const glm::vec2 q = (p - centre) / radii;
        const float k = glm::length(q);
        // Multiplying by the smaller radius keeps the value from changing faster than the point
        // moves, which fill() relies on. Along the longer axis it reads too small: with radii 58
        // and 12, a point 12 pixels past the long end gives about 2.5, so that edge looks softer.
        return (k - 1.0f) * std::min(radii.x, radii.y);
    };
}

Shape roundRect(glm::vec2 min, glm::vec2 max, float radius) {
    const glm::vec2 centre = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    // The radius cannot exceed half the shorter side: a 100 by 20 box asked for radius 40 gets 10
    // and becomes a pill.
    const float r = std::min({radius, half.x, half.y});
    return [=](glm::vec2 p) {
        // Measures from an inner box whose corners are the centres of the rounding. The first term
        // below counts outside that box, the second inside it, and taking off r moves the edge
        // outwards. At the middle of a 100 by 20 pill this gives 0 + 0 - 10 = -10.
        const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(r);
        return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
    };
}

Shape capsule(glm::vec2 a, glm::vec2 b, float radius) {
    return [=](glm::vec2 p) {
        const glm::vec2 pa = p - a;
        const glm::vec2 ba = b - a;
        const float len2 = glm::dot(ba, ba);
        const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
        return glm::length(pa - ba * h) - radius;
    };
}

// Keeps the smallest squared distance to any edge and takes the root once at the end. Fewer than
// three points give a huge distance, so nothing is painted.
Shape polygon(std::vector<glm::vec2> v) {
    return [v](glm::vec2 p) {
        if (v.size() < 3) return 1e9f;
        float d = glm::dot(p - v[0], p - v[0]);
        float s = 1.0f;
        // j trails i and starts at the last point, so the outline closes itself and callers need
        // not repeat the first point.
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const glm::vec2 e = v[j] - v[i];
            const glm::vec2 w = p - v[i];
            const float h = std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
            const glm::vec2 b = w - e * h;
            d = std::min(d, glm::dot(b, b));
            // Flips the sign for each edge that a horizontal ray from the point crosses; an odd
            // number of crossings means inside. One end is tested with >= and the other with <, so
            // a corner shared by two edges is not counted twice.
            const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}

// Outer and inner corners alternate, 180 / points degrees apart: five points make ten corners, 36
// degrees from one to the next. The first outer corner lies at `turnDegrees`, where -90 points up.
Shape star(glm::vec2 centre, float outer, float inner, int points, float turnDegrees) {
    std::vector<glm::vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float angle =
            glm::radians(turnDegrees + 180.0f * static_cast<float>(i) / static_cast<float>(points));
        const float r = (i % 2 == 0) ? outer : inner;
        v.push_back(centre + glm::vec2(std::cos(angle), std::sin(angle)) * r);
    }
    return polygon(std::move(v));
}

Shape heart(glm::vec2 c, float s) {
    const Shape left = circle(c + glm::vec2(-0.25f, -0.1f) * s, 0.28f * s);
    const Shape right = circle(c + glm::vec2(0.25f, -0.1f) * s, 0.28f * s);
    const Shape tip = polygon(
        {c + glm::vec2(-0.5f, -0.02f) * s, c + glm::vec2(0.5f, -0.02f) * s, c + glm::vec2(0.0f, 0.5f) * s});
    return unite(unite(left, right), tip);
}

Shape ring(glm::vec2 centre, float radius, float width) {
    return [=](glm::vec2 p) { return std::fabs(glm::length(p - centre) - radius) - width * 0.5f; };
}

Shape arc(glm::vec2 centre, float radius, float fromDegrees, float toDegrees, float width) {
    // More than a full turn is cut to 360, and a range that runs backwards to 0.
    const float span = std::clamp(toDegrees - fromDegrees, 0.0f, 360.0f);
    auto end = [=](float degrees) {
        const float a = glm::radians(degrees);
        return centre + glm::vec2(std::cos(a), std::sin(a)) * radius;
    };
    const glm::vec2 first = end(fromDegrees), last = end(toDegrees);
    return [=](glm::vec2 p) {
        const glm::vec2 q = p - centre;
        // atan2 gives -180 to 180, and adding 720 keeps the value positive for fmod as long as
        // `fromDegrees` is at most 540. From 270, a point at 10 degrees gives 460, which is 100
        // degrees along the arc.
        const float along = std::fmod(glm::degrees(std::atan2(q.y, q.x)) - fromDegrees + 720.0f, 360.0f);
        if (along <= span) return std::fabs(glm::length(q) - radius) - width * 0.5f;
        // Beyond the span the nearer end point counts, which rounds off both ends.
        return std::min(glm::length(p - first), glm::length(p - last)) - width * 0.5f;
    };
}

Shape path(std::vector<glm::vec2> points, float radius) {
    return [points = std::move(points), radius](glm::vec2 p) {
        if (points.empty()) return 1e9f;
        float best = glm::length(p - points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            const glm::vec2 ba = points[i] - points[i - 1];
            const float len2 = glm::dot(ba, ba);
            const float h =
                len2 > 0.0f ? std::clamp(glm::dot(p - points[i - 1], ba) / len2, 0.0f, 1.0f) : 0.0f;
            best = std::min(best, glm::length(p - points[i - 1] - ba * h));
        }
        return best - radius;
    };
}

// Inside, the result is the deeper of the two depths, not the true distance to the joint outline.
// Where parts overlap by less than an outline's width, fillOutlined() therefore leaves outline
// colour along the seam.
Shape unite(Shape a, Shape b) {
    return [a, b](glm::vec2 p) { return std::min(a(p), b(p)); };
}

Shape subtract(Shape a, Shape b) {
    // Negating b turns it inside out, so what remains is inside a and outside b. For a disc of 26
    // with a hole of 13, a point at radius 20 gives max(-6, -7) = -6.
    return [a, b](glm::vec2 p) { return std::max(a(p), -b(p)); };
}

Shape intersect(Shape a, Shape b) {
    return [a, b](glm::vec2 p) { return std::max(a(p), b(p)); };
}

Shape grow(Shape shape, float by) {
    return [shape, by](glm::vec2 p) { return shape(p) - by; };
}

// Caches distances for a shape that is painted several times. Copies of the result share one
// table, filled on first use, with NaN marking a value not taken yet. The table is written without
// a lock, so the copies have to stay on one thread.
Shape remembered(Shape shape, int width, int height) {
    const int w = std::max(width, 1), h = std::max(height, 1);
    auto known = std::make_shared<std::vector<float>>(
        static_cast<std::size_t>(w) * static_cast<std::size_t>(h), std::numeric_limits<float>::quiet_NaN());
    return [shape = std::move(shape), known, w, h](glm::vec2 p) {
        const float fx = p.x - 0.5f, fy = p.y - 0.5f;
        const int x = static_cast<int>(fx), y = static_cast<int>(fy);
        // Only exact pixel centres within the table are cached. Other points, such as the middle
        // of a full block in fillPaced(), go straight to the shape.
        const bool centre = fx >= 0.0f && fy >= 0.0f && x < w && y < h && static_cast<float>(x) == fx &&
                            static_cast<float>(y) == fy;
        if (!centre) return shape(p);
        float& d =
            (*known)[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
        if (std::isnan(d)) d = shape(p);
        return d;
    };
}

Shape rotate(Shape shape, glm::vec2 pivot, float degrees) {
    // Looks the point up where the unturned shape has it: turned back by the same angle.
    const float a = glm::radians(degrees);
    const float c = std::cos(a), s = std::sin(a);
    return [shape, pivot, c, s](glm::vec2 p) {
        const glm::vec2 q = p - pivot;
        return shape(pivot + glm::vec2(c * q.x + s * q.y, -s * q.x + c * q.y));
    };
}

// pixels_ is sized from width_ and height_, so the class has to declare those two before it. The
// buffer starts fully transparent.
SpritePainter::SpritePainter(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0.0f) {}

namespace {

// Lays `color` over one premultiplied pixel with the opacity `a` (already the colour's own alpha times
// its coverage, above zero).
void over(float* p, Color color, float a) {
    // The incoming colour is straight and gets multiplied by `a` here, while the stored one
    // already carries its alpha. Half opacity over half opacity gives 0.5 + 0.5 * 0.5 = 0.75.
    p[0] = color.r * a + p[0] * (1.0f - a);
    p[1] = color.g * a + p[1] * (1.0f - a);
    p[2] = color.b * a + p[2] * (1.0f - a);
    p[3] = a + p[3] * (1.0f - a);
}

// The offsets of a round brush `spread` pixels wide, row by row.
std::vector<glm::ivec2> discOffsets(int spread) {
    std::vector<glm::ivec2> offsets;
    for (int dy = -spread; dy <= spread; ++dy)
        for (int dx = -spread; dx <= spread; ++dx)
            if (dx * dx + dy * dy <= spread * spread + 1) offsets.emplace_back(dx, dy);
    return offsets;
}

}  // namespace

void SpritePainter::blend(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float a = std::clamp(color.a, 0.0f, 1.0f) * coverage;
    if (a <= 0.0f) return;
    over(&pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4], color, a);
}

// Assumes a distance that changes no faster than the point moves. A steeper shape has to go
// through fillPaced() with its own pace, or blocks it touches could be skipped.
void SpritePainter::fill(const Shape& shape, const Paint& paint, glm::vec2 boxMin, glm::vec2 boxMax) {
    fillPaced(shape, paint, boxMin, boxMax, 1.0f);
}

void SpritePainter::fillPaced(const Shape& shape, const Paint& paint, glm::vec2 boxMin, glm::vec2 boxMax,
                              float pace) {
    const int x0 = std::max(0, static_cast<int>(std::floor(boxMin.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(boxMin.y)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(boxMax.x)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(boxMax.y)));
    // In blocks: a shape's distance changes no faster than `pace` times the point moves, so a block whose
    // middle is further from the shape than that from its corners (and half a pixel) has nothing to paint.
    constexpr int kBlock = 8;
    for (int by = y0; by < y1; by += kBlock)
        for (int bx = x0; bx < x1; bx += kBlock) {
            const int ex = std::min(bx + kBlock, x1), ey = std::min(by + kBlock, y1);
            const glm::vec2 size(static_cast<float>(ex - bx), static_cast<float>(ey - by));
            const glm::vec2 middle = glm::vec2(static_cast<float>(bx), static_cast<float>(by)) + size * 0.5f;
            // Half the block's diagonal times the pace, plus the half pixel of soft edge. A full
            // block at pace 1 gives 5.66 + 0.5 = 6.16; a shadow of softness 6 gives only 1.44.
            const float reach = glm::length(size) * 0.5f * pace + 0.5f;
            const float atMiddle = shape(middle);
            if (atMiddle > reach) continue;
            if (atMiddle < -reach) {
                // Likewise a block that deep inside is covered whole: no distance to take per pixel.
                for (int y = by; y < ey; ++y) {
                    const Color colour = paint.at(static_cast<float>(y) + 0.5f);
                    for (int x = bx; x < ex; ++x) blend(x, y, colour, 1.0f);
                }
                continue;
            }
            for (int y = by; y < ey; ++y) {
                const float row = static_cast<float>(y) + 0.5f;
                const Color colour = paint.at(row);
                for (int x = bx; x < ex; ++x) {
                    const float c = coverageOf(shape(glm::vec2(static_cast<float>(x) + 0.5f, row)));
                    if (c > 0.0f) blend(x, y, colour, c);
                }
            }
        }
}

// The outline lies within the shape: a circle of radius 62 with a 4 pixel outline is filled to 58
// and grows no larger. Paint that is not opaque lets the outline colour show through, because that
// covers the whole shape first.
void SpritePainter::fillOutlined(const Shape& shape, const Paint& paint, Color outline, float outlineWidth) {
    fill(shape, outline);
    fill(grow(shape, -outlineWidth), paint);
}

// Unlike an outline from fillOutlined(), the line is centred on the edge: width 8 reaches 4 pixels
// to either side.
void SpritePainter::stroke(const Shape& shape, Color color, float width) {
    fill([shape, width](glm::vec2 p) { return std::fabs(shape(p)) - width * 0.5f; }, color);
}

void SpritePainter::shadow(const Shape& shape, glm::vec2 offset, float softness, Color color) {
    // Softness 6 spreads the edge from 3 pixels inside to 3 outside. The lower limit of 1 rules
    // out a division by zero and keeps the edge at least as soft as that of fill().
    const float scale = std::max(softness, 1.0f);
    fillPaced(
        [shape, offset, scale](glm::vec2 p) {
            // A wider, softer edge: distance scaled down so coverage ramps over `softness` pixels.
            return shape(p - offset) / scale;
        },
        color, {-1e9f, -1e9f}, {1e9f, 1e9f}, 1.0f / scale);
}

void SpritePainter::text(std::string_view utf8, int size, glm::vec2 centre, Color color, Color outline,
                         int outlineWidth) {
    Font* font = gameFont();
    if (!font) return;
    TextLayoutSettings settings;
    settings.fontSize = size;
    settings.wrap = false;
    settings.alignment = TextAnchor::MiddleCenter;
    const TextLayout layout = layoutText(*font, utf8, settings);
    // Layout is y up around the box's centre (a zero box): flip into the picture's rows.
    auto drawPass = [&](Color tint, int spread) {
        const std::vector<glm::ivec2> disc = discOffsets(spread);
        const float opacity = std::clamp(tint.a, 0.0f, 1.0f);
        for (const PlacedGlyph& g : layout.glyphs) {
            const CpuTexture& page = *g.glyph->page;
            const int gw = static_cast<int>(g.glyph->size.x);
            const int gh = static_cast<int>(g.glyph->size.y);
            const int u0 = static_cast<int>(std::lround(g.glyph->uvMin.x * static_cast<float>(page.width())));
            const int v0 =
                static_cast<int>(std::lround(g.glyph->uvMin.y * static_cast<float>(page.height())));
            const int left = static_cast<int>(std::lround(centre.x + g.min.x));
            // The glyph's upper edge is its largest y, so it is subtracted to get the first row: a
            // centre at 56 and a maximum of 20 start at row 36.
            const int top = static_cast<int>(std::lround(centre.y - g.max.y));
            // A glyph whose brushed box lies inside the picture needs no bounds check per pixel.
            const bool inside = left - spread >= 0 && top - spread >= 0 && left + gw + spread <= width_ &&
                                top + gh + spread <= height_;
            for (int y = 0; y < gh; ++y)
                for (int x = 0; x < gw; ++x) {
                    const float a =
                        page.rgba()[(static_cast<std::size_t>(v0 + y) * page.width() + (u0 + x)) * 4 + 3] /
                        255.0f;
                    if (a <= 0.0f) continue;
                    const float laid = opacity * a;
                    for (const glm::ivec2 d : disc) {
                        if (!inside) {
                            // blend() multiplies by the tint's alpha itself, so it gets the bare
                            // coverage `a`. Passing `laid` would apply the opacity twice.
                            blend(left + x + d.x, top + y + d.y, tint, a);
                            continue;
                        }
                        if (laid <= 0.0f) break;
                        const std::size_t at =
                            static_cast<std::size_t>(top + y + d.y) * width_ + (left + x + d.x);
                        over(&pixels_[at * 4], tint, laid);
                    }
                }
        }
    };
    // The widened outline goes first so that the plain glyphs cover its middle and only the rim
    // stays visible.
    if (outlineWidth > 0 && outline.a > 0.0f) drawPass(outline, outlineWidth);
    drawPass(color, 0);
}

// Recolours what has been painted so far and keeps its soft edges. The colour is multiplied by the
// new alpha because the buffer is premultiplied; the colour's own alpha is not used.
void SpritePainter::silhouette(Color color, float alpha) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        const float a = pixels_[i + 3] * alpha;
        pixels_[i] = color.r * a;
        pixels_[i + 1] = color.g * a;
        pixels_[i + 2] = color.b * a;
        pixels_[i + 3] = a;
    }
}

SpritePicture SpritePainter::finish(glm::vec4 border) const {
    SpritePicture picture;
    picture.border = border;
    picture.pixels.width = width_;
    picture.pixels.height = height_;
    picture.pixels.rgba.resize(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        const float a = std::clamp(pixels_[i + 3], 0.0f, 1.0f);
        for (int c = 0; c < 3; ++c) {
            // Divides the alpha back out: a stored 0.3 at alpha 0.6 becomes 0.5, byte 128. Fully
            // transparent pixels become black, which avoids dividing by zero.
            const float straight = a > 0.0f ? pixels_[i + c] / a : 0.0f;
            picture.pixels.rgba[i + c] = toByte(std::clamp(straight, 0.0f, 1.0f));
        }
        picture.pixels.rgba[i + 3] = toByte(a);
    }
    return picture;
}

}  // namespace atelier::content
