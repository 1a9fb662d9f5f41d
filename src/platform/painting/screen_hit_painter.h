#pragma once
#include <optional>

#include "platform/math/vector_math.h"
#include "platform/painting/paintable_texture.h"
#include "platform/physics/layer_mask.h"

namespace atelier {

class Camera;
class PaintableSurface;
class PhysicsWorld;
struct RaycastHit;

// Where a ray hit lands on a paintable surface: the point on the mesh in its bind pose, and how many
// bind-pose units one world unit is there.
struct SurfacePoint {
    PaintableSurface* surface = nullptr;
    Vector3 bindPosition{0.0f};
    float unitsPerWorldUnit = 1.0f;
};
// None when the hit is not on a paintable surface's triangles.
std::optional<SurfacePoint> surfacePointOf(const RaycastHit& hit);

// A brush driven by the finger: the ray from the camera through the finger (moved by the touch offset, so the
// paint shows beside the finger) hits a paintable surface on one of the layers of the mask, and the brush
// paints there, joined to the point of the frame before.
class ScreenHitPainter {
  public:
    LayerMask layerMask = 0;    // no layer: it paints nothing
    Vector2 touchOffset{0.0f};  // screen pixels added to the finger
    float radius = 0.06f;       // world units on the garment
    float hardness = 0.6f;
    float opacity = 1.0f;
    float maxDistance = 100.0f;
    PaintBlend blend;

    // Paints for one frame of a held finger; true when it painted.
    bool paintAt(const Camera& camera, PhysicsWorld& physics, Vector2 finger);
    // The finger is up or off the garment: the next paint starts a new stroke.
    void lift() { stroke_.lift(); }
    // Where the last paintAt's ray met the mask's layers (where its paint lands), or none.
    const std::optional<Vector3>& lastHitPoint() const { return lastHit_; }

  private:
    BrushStroke stroke_;
    std::optional<Vector3> lastHit_;
};

}  // namespace atelier
