#pragma once
#include "content/sprites/sprite_palette.h"
#include "platform/scene/scene.h"

// The head accessories of the makeup step, each built under `root` in the space of the model's head
// decorations point, sitting on the hair cap every hairdo shares.
namespace atelier::content::accessory {

void buildBow(Scene& scene, Transform& root, const Swatch& s);
void buildSunHat(Scene& scene, Transform& root, const Swatch& s);
void buildCrown(Scene& scene, Transform& root);
void buildFlowerWreath(Scene& scene, Transform& root, const Swatch& s);
void buildRoundGlasses(Scene& scene, Transform& root, const Swatch& s);
void buildBeret(Scene& scene, Transform& root, const Swatch& s);
void buildStarHairband(Scene& scene, Transform& root, const Swatch& s);
void buildCatEars(Scene& scene, Transform& root, const Swatch& s);
void buildDaisyPin(Scene& scene, Transform& root, const Swatch& s);
void buildTiara(Scene& scene, Transform& root, const Swatch& s);
void buildHeartSunglasses(Scene& scene, Transform& root, const Swatch& s);
void buildBoater(Scene& scene, Transform& root, const Swatch& s);

}  // namespace atelier::content::accessory
