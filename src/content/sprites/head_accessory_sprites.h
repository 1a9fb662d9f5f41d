#pragma once
#include "content/sprites/sprite_painter.h"
#include "content/sprites/sprite_palette.h"

// The pictures of the head accessories in the makeup choice row, each drawn on a 160-pixel card.
namespace atelier::content::accessory_picture {

void bow(SpritePainter& p, const Swatch& s);
void sunHat(SpritePainter& p, const Swatch& s);
void crown(SpritePainter& p);  // gold whatever the number
void flowerWreath(SpritePainter& p, const Swatch& s);
void roundGlasses(SpritePainter& p, const Swatch& s);
void beret(SpritePainter& p, const Swatch& s);
void starHairband(SpritePainter& p, const Swatch& s);
void catEars(SpritePainter& p, const Swatch& s);
void daisyPin(SpritePainter& p, const Swatch& s);
void tiara(SpritePainter& p, const Swatch& s);
void heartSunglasses(SpritePainter& p, const Swatch& s);
void boater(SpritePainter& p, const Swatch& s);

}  // namespace atelier::content::accessory_picture
