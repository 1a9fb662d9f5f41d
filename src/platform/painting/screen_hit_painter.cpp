/*
 * Turns a finger position into paint. A ray hit is carried to the same spot on the bind-pose mesh,
 * and a dab there extends the current stroke. A frame that finds nothing to paint lifts the
 * stroke, so the next paint does not bridge the gap.
 */
#include "platform/painting/screen_hit_painter.h"

#include <algorithm>

#include "platform/painting/paintable_surface.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace atelier {

std::optional<SurfacePoint> surfacePointOf(const RaycastHit& hit) {
    if (!hit.collider || hit.triangleIndex < 0) return std::nullopt;
    auto* surface = hit.collider->gameObject().getComponent<PaintableSurface>();
    const Mesh* mesh = surface ? surface->bindMesh() : nullptr;
    const auto first = static_cast<std::size_t>(hit.triangleIndex) * 3;
    if (!mesh || first + 2 >= mesh->indices.size()) return std::nullopt;
    const std::uint32_t* tri = &mesh->indices[first];
    const Vector3 b = hit.barycentric;
    SurfacePoint point;
    point.surface = surface;
    point.bindPosition =
        mesh->positions[tri[0]] * b.x + mesh->positions[tri[1]] * b.y + mesh->positions[tri[2]] * b.z;
    const Vector3 scale = surface->transform().lossyScale();
    // The largest axis scale is used: at scale 2 the factor is 0.5, so a world radius of 0.06
    // becomes 0.03 on the mesh. The floor prevents division by zero.
    point.unitsPerWorldUnit =
        1.0f / std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z), 1e-6f});
    return point;
}

bool ScreenHitPainter::paintAt(const Camera& camera, PhysicsWorld& physics, Vector2 finger) {
    lastHit_.reset();
    if (layerMask == 0) {
        stroke_.lift();
        return false;
    }
    const std::optional<RaycastHit> hit =
        physics.raycast(camera.screenPointToRay(finger + touchOffset), maxDistance, layerMask);
    // Kept even when the hit object turns out not to be paintable, so a point can be present after
    // a false result.
    if (hit) lastHit_ = hit->point;
    const std::optional<SurfacePoint> point = hit ? surfacePointOf(*hit) : std::nullopt;
    if (!point || !point->surface->paintable()) {
        stroke_.lift();
        return false;
    }
    Dab dab;
    dab.centre = point->bindPosition;
    dab.radius = radius * point->unitsPerWorldUnit;
    dab.hardness = hardness;
    dab.opacity = opacity;
    stroke_.to(*point->surface->paintable(), dab, blend);
    return true;
}

}  // namespace atelier
