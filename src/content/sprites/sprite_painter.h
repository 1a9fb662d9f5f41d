#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/math/color.h"
#include "platform/ui/sprite_atlas.h"

namespace atelier::content {

// A fill: one colour, or a vertical gradient from the top of the shape's box to its bottom.
struct Paint {
    Color top = Color::white();
    Color bottom = Color::white();
    float y0 = 0.0f, y1 = 1.0f;  // the rows the gradient spans

    Paint() = default;
    Paint(Color c) : top(c), bottom(c) {}  // NOLINT: a colour is a paint
    static Paint gradient(Color top, Color bottom, float y0, float y1) {
        Paint p;
        p.top = top;
        p.bottom = bottom;
        p.y0 = y0;
        p.y1 = y1;
        return p;
    }
    Color at(float y) const;
};

// Signed distance to a shape's edge in pixels: negative inside. It may fall short of the true distance but
// never grows faster than the point moves (painting skips the blocks that are clearly outside).
using Shape = std::function<float(glm::vec2)>;

Shape circle(glm::vec2 centre, float radius);
Shape roundRect(glm::vec2 min, glm::vec2 max, float radius);
Shape capsule(glm::vec2 a, glm::vec2 b, float radius);
Shape polygon(std::vector<glm::vec2> points);
Shape ellipse(glm::vec2 centre, glm::vec2 radii);
Shape star(glm::vec2 centre, float outer, float inner, int points, float turnDegrees = -90.0f);
Shape heart(glm::vec2 centre, float size);
// A band `width` wide centred on a circle.
Shape ring(glm::vec2 centre, float radius, float width);
// Part of a ring with round ends, from `fromDegrees` to `toDegrees` turning clockwise on the picture
// (0 points right, 90 down).
Shape arc(glm::vec2 centre, float radius, float fromDegrees, float toDegrees, float width);
// A line through the points with round ends and joins, `radius` either side.
Shape path(std::vector<glm::vec2> points, float radius);
Shape unite(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape grow(Shape shape, float by);  // positive grows, negative shrinks
// The same shape, each pixel centre of a `width` x `height` picture worked out once however often it is
// asked for (the same value, so the picture does not change): for a costly shape painted several times.
Shape remembered(Shape shape, int width, int height);
// The shape turned clockwise on the picture by `degrees` round `pivot`.
Shape rotate(Shape shape, glm::vec2 pivot, float degrees);

// Draws programmer art on the CPU with soft (anti-aliased) edges: shapes with an outline, gradients and
// glossy highlights, and text in the game's font. Coordinates are pixels from the top-left, y down.
class SpritePainter {
  public:
    SpritePainter(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void fill(const Shape& shape, const Paint& paint, glm::vec2 boxMin = {-1e9f, -1e9f},
              glm::vec2 boxMax = {1e9f, 1e9f});
    // The shape filled, with an outline of `outlineWidth` around its inside edge.
    void fillOutlined(const Shape& shape, const Paint& paint, Color outline, float outlineWidth);
    void stroke(const Shape& shape, Color color, float width);
    // A soft shadow under a shape (drawn first).
    void shadow(const Shape& shape, glm::vec2 offset, float softness, Color color);
    // Text in the game's font, centred on `centre`, optionally with an outline for readability.
    void text(std::string_view utf8, int size, glm::vec2 centre, Color color, Color outline = Color::clear(),
              int outlineWidth = 0);

    // Recolours every painted pixel (keeping its alpha times `alpha`): silhouettes of locked things.
    void silhouette(Color color, float alpha);

    SpritePicture finish(glm::vec4 border = {0, 0, 0, 0}) const;

  private:
    void blend(int x, int y, Color color, float coverage);
    // `fill` for a shape whose distance changes no faster than `pace` times the point moves.
    void fillPaced(const Shape& shape, const Paint& paint, glm::vec2 boxMin, glm::vec2 boxMax, float pace);

    int width_;
    int height_;
    std::vector<float> pixels_;  // premultiplied RGBA
};

}  // namespace atelier::content
