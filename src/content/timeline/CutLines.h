#pragma once
#include <vector>

#include "platform/math/vector_math.h"

namespace atelier {
class Resources;
}

namespace atelier::content {

// One dashed cut line on an unfinished garment, in the garment's own space (the model's bind pose):
// points along the line in cutting order, each with the outward direction of the cloth there.
struct CutLine {
    std::vector<Vector3> points;
    std::vector<Vector3> outward;
    Vector3 centre{0.0f};  // of the ring the line belongs to

    float length() const;
};

// The cut lines of garment `number`, found from its two forms: wherever a piece of the finished garment
// ends higher than the same piece of the unfinished one (a hem taken up), the cross-section of the
// unfinished piece at the finished edge is a ring to cut; each ring is cut as two lines, from the front
// round the left side to the back, then round the right. A garment whose forms end alike has its cuffs
// trimmed just above the edge instead. Empty when the garment has no pieces.
std::vector<CutLine> garmentCutLines(Resources& resources, int number);

}  // namespace atelier::content
