/*
 * Turns a scene into sorted lists of what to draw. collectScene() gathers cameras, the main light
 * and posed renderers once per snapshot, and itemsFor() then filters and sorts those objects for
 * one camera, either for its picture or for the shadow pass. Draw items point into the snapshot,
 * so it must outlive them and its object list must not change meanwhile.
 */
#include "platform/render/render_list.h"

#include <algorithm>

#include "platform/render/shader_catalog.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace atelier {
namespace {

bool drawsOnScreen(const Camera& camera) {
    return !camera.targetTexture;
}

void addObject(SceneSnapshot& snapshot, Renderer& renderer) {
    std::shared_ptr<const Mesh> mesh = renderer.drawMesh();
    // Nothing to draw without triangles. The snapshot shares ownership of the mesh but holds the
    // renderer as a bare pointer, so the renderer must stay alive while the snapshot is used.
    if (!mesh || mesh->positions.empty() || mesh->indices.empty()) return;
    RenderObject object;
    object.renderer = &renderer;
    object.mesh = std::move(mesh);
    object.model = renderer.drawMatrix();
    object.position = renderer.transform().position();
    object.layer = renderer.gameObject().layer();
    object.order = renderer.gameObject().id();
    snapshot.objects.push_back(std::move(object));
}

std::vector<DrawItem> itemsFor(const SceneSnapshot& snapshot, const Camera& camera, bool shadowPass) {
    const glm::mat4 view = camera.worldToCameraMatrix();
    std::vector<DrawItem> items;
    for (const RenderObject& object : snapshot.objects) {
        // Layer n is bit n of the mask: layer 3 needs the bit worth 8. Layers must therefore lie
        // within 0 to 31.
        if ((camera.cullingMask & (1u << static_cast<unsigned>(object.layer))) == 0) continue;
        if (shadowPass && !object.renderer->castShadows) continue;
        const auto& materials = object.renderer->sharedMaterials();
        if (materials.empty()) continue;
        const float depth = (view * glm::vec4(object.position, 1.0f)).z;
        for (std::size_t sub = 0; sub < object.mesh->subMeshCount(); ++sub) {
            // Sub-meshes beyond the material list reuse its last entry: three sub-meshes with two
            // materials use 0, 1 and 1. An empty slot skips just its own sub-mesh.
            const Material* material = materials[std::min(sub, materials.size() - 1)].get();
            if (!material) continue;
            const int queue = material->renderQueue();
            if (shadowPass && queue >= kRenderQueueFirstTransparent) continue;
            items.push_back({&object, sub, material, queue, depth});
        }
    }
    // The queue decides before depth. Within one queue, depths 2 and 5 are drawn as 2, 5 when
    // opaque, so near things hide far ones early, and as 5, 2 when see-through, so blending builds
    // up from the back. Sub-meshes of one object that tie keep their order because the sort is
    // stable.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        const bool aClear = a.queue >= kRenderQueueFirstTransparent;
        const bool bClear = b.queue >= kRenderQueueFirstTransparent;
        if (a.queue != b.queue) return a.queue < b.queue;
        if (aClear && bClear && a.viewDepth != b.viewDepth) return a.viewDepth > b.viewDepth;
        if (!aClear && a.viewDepth != b.viewDepth) return a.viewDepth < b.viewDepth;
        return a.object->order < b.object->order;
    });
    return items;
}

}  // namespace

SceneSnapshot collectScene(const Scene& scene) {
    SceneSnapshot snapshot;
    for (GameObject* root : scene.roots()) {
        if (root->isDestroyed()) continue;
        for (Camera* camera : root->getComponentsInChildren<Camera>())
            if (camera->enabled && !camera->gameObject().isDestroyed()) snapshot.cameras.push_back(camera);
        for (Light* light : root->getComponentsInChildren<Light>()) {
            // The first match in root order wins; with none, the light stays null.
            if (!snapshot.light && light->enabled && light->type == LightType::Directional &&
                !light->gameObject().isDestroyed())
                snapshot.light = light;
        }
        for (Renderer* renderer : root->getComponentsInChildren<Renderer>())
            if (renderer->enabled && !renderer->gameObject().isDestroyed()) addObject(snapshot, *renderer);
    }
    std::stable_sort(snapshot.cameras.begin(), snapshot.cameras.end(), [](const Camera* a, const Camera* b) {
        // Target cameras come first so that, drawn in this order, their textures are filled before
        // a screen camera shows them.
        if (drawsOnScreen(*a) != drawsOnScreen(*b)) return !drawsOnScreen(*a);
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->gameObject().id() < b->gameObject().id();
    });
    return snapshot;
}

std::vector<DrawItem> drawItemsFor(const SceneSnapshot& snapshot, const Camera& camera) {
    return itemsFor(snapshot, camera, false);
}

std::vector<DrawItem> shadowCastersFor(const SceneSnapshot& snapshot, const Camera& camera) {
    // The camera's culling mask and view depth apply here too, so an object hidden from this
    // camera by its layer is left out of the shadow list.
    return itemsFor(snapshot, camera, true);
}

}  // namespace atelier
