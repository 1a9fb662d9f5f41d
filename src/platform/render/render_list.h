#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

namespace atelier {

class Scene;

// One renderer of a frame, posed once however many cameras draw it.
struct RenderObject {
    Renderer* renderer = nullptr;
    std::shared_ptr<const Mesh> mesh;
    glm::mat4 model{1.0f};
    Vector3 position{0, 0, 0};  // where it stands, for sorting see-through things
    int layer = 0;
    std::uint64_t order = 0;  // object creation order: ties sort the same way every run
};

// One sub-mesh with one material, in the order it is drawn.
struct DrawItem {
    const RenderObject* object = nullptr;
    std::size_t subMesh = 0;
    const Material* material = nullptr;
    int queue = 0;
    float viewDepth = 0.0f;
};

// What a frame draws: the cameras (screen cameras by depth, target cameras first), the main light and every
// visible renderer (enabled, on an object active in the hierarchy, with a mesh).
struct SceneSnapshot {
    std::vector<Camera*> cameras;
    const Light* light = nullptr;  // the first enabled directional light
    std::vector<RenderObject> objects;
};

SceneSnapshot collectScene(const Scene& scene);
// The snapshot's objects one camera sees (layer in its culling mask), opaque queues first nearest first,
// then see-through queues farthest first; equal cases keep creation order.
std::vector<DrawItem> drawItemsFor(const SceneSnapshot& snapshot, const Camera& camera);
// Only the objects that cast shadows, with opaque materials, for the light's depth pass.
std::vector<DrawItem> shadowCastersFor(const SceneSnapshot& snapshot, const Camera& camera);

}  // namespace atelier
