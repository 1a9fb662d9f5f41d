#pragma once
#include <limits>
#include <vector>

namespace atelier {

class Camera;
class Transform;

// The hold view (the camera preset the held-tool steps switch to while the tool is held) framed on the
// garment being worked: the whole garment, at every turn of the model, lies in the part of the screen where
// the tool's working point can go and be seen. The finger reaches the whole screen and the tool works
// `touchOffset` screen heights above it (negative: below), so the band is the screen less that offset. A
// short garment gets the close-up `nearest` units from the model's axis; a long skirt a view from further back.
struct HoldFraming {
    float touchOffset = 0.0f;  // of the screen height, as the tool's painter has it
    float nearest = 1.75f;     // the closest the view comes to the model's axis
    float margin = 0.03f;      // of the screen height, kept clear above and below the garment
};

// The garment's height range and its reach from the model's upright axis, as it is posed now (world units).
struct GarmentExtent {
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
    float radius = 0.0f;
    bool empty() const { return top < bottom; }
};
GarmentExtent GarmentExtentOf(const std::vector<Transform*>& pieces, const Transform& model);

// Frames the preset `hold` (its transform; the lens is its VirtualCamera's) for the pieces worn by `model`,
// seen through `camera`'s aspect. Nothing changes without pieces that have a posed mesh.
void FrameHoldView(Transform& hold, const std::vector<Transform*>& pieces, const Transform& model,
                   const Camera& camera, const HoldFraming& framing);

}  // namespace atelier
