#pragma once
#include <vector>

#include "content/ContentShapes.h"
#include "content/ModelSkeleton.h"

namespace atelier::content {

// The body's shapes, shared by the nude body and the garments that are cut to fit it.

// The torso from the hips (0.8) up the neck into the skull (1.53; the base of the neck is at 1.375),
// widened by `grow`, cut to [fromY, toY].
std::vector<Section> torsoSections(float grow = 0.0f, float fromY = 0.0f, float toY = 2.0f);

// A limb as a path with radii: from the shoulder or hip (t = 0) to the wrist or ankle (t = 1).
struct Limb {
    std::vector<Vector3> points;
    std::vector<float> radii;
};
Limb armPath(char side);
Limb legPath(char side);
// The stretch of a limb between t0 and t1, widened by `grow`.
Limb limbPart(const Limb& limb, float t0, float t1, float grow = 0.0f);

// The nude body as skinned parts (torso with the neck, shoulders, arms, hands, legs, feet).
std::vector<SkinPart> bodyParts();

// The round of a shoulder over the top of the arm, widened by `grow` (sleeves cover it with their own).
std::shared_ptr<Mesh> shoulderCap(char side, float grow = 0.0f);

}  // namespace atelier::content
