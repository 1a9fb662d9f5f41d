#pragma once
#include <vector>

#include "content/AccessoryCatalogue.h"
#include "content/sprites/sprite_painter.h"
#include "content/sprites/sprite_palette.h"

// What the accessory pictures of the makeup choice row are drawn with: their gold, the card's soft shadow,
// glints and twinkles, and the petals, leaves and bows several of them share. Pictures are 160 pixels
// square, y down.
namespace atelier::content::accessory_picture {

using V = glm::vec2;

inline const Swatch kGold = swatchOf(kAccessoryGold);
inline constexpr Color kSilverDeep = Color::fromBytes(134, 136, 168);

// The light-to-fill gradient most pieces are painted with, from row y0 to row y1.
Paint body(const Swatch& s, float y0, float y1);

// Everything above (or below) a row.
Shape above(float y);
Shape below(float y);

V onCircle(V centre, float radius, float degrees);
// Points round an ellipse from one angle to another (clockwise on the picture), evenly spaced along it.
std::vector<V> alongEllipse(V centre, V radii, float fromDegrees, float toDegrees, int count);

// A soft shadow on the card under the accessory.
void drop(SpritePainter& p, const Shape& shape);
// A four-pointed twinkle.
void twinkle(SpritePainter& p, V centre, float size);
// A little bright spot where the light catches a round thing.
void glint(SpritePainter& p, V centre, float radius);

// Petals round a centre: `count` rounded strokes from `inner` to `outer`, `width` wide.
Shape petals(V centre, int count, float inner, float outer, float width, float turnDegrees = -90.0f);
// Round petals: `count` discs of `radius` standing `reach` out from the centre.
Shape roundPetals(V centre, int count, float reach, float radius, float turnDegrees = -90.0f);
// A gold flower heart with its seeds.
void flowerHeart(SpritePainter& p, V centre, float radius);

// A leaf pointing along `degrees` from its stalk end.
Shape leafShape(V stalk, float length, float width, float degrees);
void leaf(SpritePainter& p, V stalk, float length, float width, float degrees, Color color);

// A ribbon bow: two loops, two tails and a knot; `k` scales it round its knot.
void ribbonBow(SpritePainter& p, V knot, float k, const Swatch& s, bool tails, bool shadowed = false);

}  // namespace atelier::content::accessory_picture
