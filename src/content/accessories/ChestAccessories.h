#pragma once
#include "content/sprites/sprite_palette.h"
#include "platform/scene/scene.h"

// The chest accessories of the makeup step, each built under `root` in the space of the model's chest
// point, lying on the dressed body.
namespace atelier::content::accessory {

void buildBeadNecklace(Scene& scene, Transform& root, const Swatch& s);
void buildHeartPendant(Scene& scene, Transform& root, const Swatch& s);
void buildBowTie(Scene& scene, Transform& root, const Swatch& s);
void buildFlowerBrooch(Scene& scene, Transform& root, const Swatch& s);
void buildNeckerchief(Scene& scene, Transform& root, const Swatch& s);
void buildStarChoker(Scene& scene, Transform& root, const Swatch& s);

}  // namespace atelier::content::accessory
