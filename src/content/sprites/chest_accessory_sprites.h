#pragma once
#include "content/sprites/sprite_painter.h"
#include "content/sprites/sprite_palette.h"

// The pictures of the chest accessories in the makeup choice row, each drawn on a 160-pixel card.
namespace atelier::content::accessory_picture {

void beadNecklace(SpritePainter& p, const Swatch& s);
void heartPendant(SpritePainter& p, const Swatch& s);
void bowTie(SpritePainter& p, const Swatch& s);
void flowerBrooch(SpritePainter& p, const Swatch& s);
void neckerchief(SpritePainter& p, const Swatch& s);
void starChoker(SpritePainter& p, const Swatch& s);

}  // namespace atelier::content::accessory_picture
