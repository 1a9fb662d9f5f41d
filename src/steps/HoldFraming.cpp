#include "steps/HoldFraming.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/virtual_camera.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace atelier {

GarmentExtent GarmentExtentOf(const std::vector<Transform*>& pieces, const Transform& model) {
    GarmentExtent extent;
    const Vector3 axis = model.position();
    Mesh posed;
    for (Transform* piece : pieces) {
        auto* renderer = piece ? piece->gameObject().getComponent<SkinnedMeshRenderer>() : nullptr;
        if (!renderer || !renderer->sharedMesh) continue;
        renderer->bakeMesh(posed);
        const glm::mat4 toWorld = piece->localToWorldMatrix();
        for (const Vector3& local : posed.positions) {
            const Vector3 p = Vector3(toWorld * glm::vec4(local, 1.0f));
            extent.bottom = std::min(extent.bottom, p.y);
            extent.top = std::max(extent.top, p.y);
            extent.radius = std::max(extent.radius, glm::length(glm::vec2(p.x - axis.x, p.z - axis.z)));
        }
    }
    return extent;
}

void FrameHoldView(Transform& hold, const std::vector<Transform*>& pieces, const Transform& model,
                   const Camera& camera, const HoldFraming& framing) {
    const GarmentExtent extent = GarmentExtentOf(pieces, model);
    auto* lens = hold.gameObject().getComponent<VirtualCamera>();
    if (extent.empty() || !lens) return;
    // A level view from straight in front: a point `depth` ahead and `rise` above the camera shows at
    // 0.5 + rise / (2 depth tan(fov / 2)) screen heights. The garment's nearest side, `radius` in front of
    // the axis as it turns, is where its top shows highest and its hem lowest.
    const float slope = 2.0f * std::tan(glm::radians(lens->fieldOfView) * 0.5f);
    const float low = std::max(0.0f, framing.touchOffset) + framing.margin;
    const float high = std::min(1.0f, 1.0f + framing.touchOffset) - framing.margin;
    const float tall = extent.top - extent.bottom;
    const float fitHeight = tall / ((high - low) * slope);
    const float fitWidth = 2.0f * extent.radius / (0.9f * slope * camera.aspect());
    const float depth = std::max({fitHeight, fitWidth, framing.nearest - extent.radius});
    // The garment's middle at the band's middle.
    const float middle = 0.5f * (extent.top + extent.bottom);
    const float eye = middle - (0.5f * (low + high) - 0.5f) * depth * slope;
    const Vector3 axis = model.position();
    hold.setPosition({axis.x, eye, axis.z - depth - extent.radius});
    hold.lookAt({axis.x, eye, axis.z});
}

}  // namespace atelier
