/*
 * Builds a small pair of scissors from primitive meshes: two blades, two finger rings and a pivot,
 * as children of one model object. Placement is baked into the vertices, so the children get no
 * transform of their own and the whole is moved through the model or its parent.
 */
#include "content/timeline/ScissorsModel.h"

#include "content/ContentArt.h"
#include "content/ContentShapes.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace atelier::content {

GameObject& buildScissorsModel(Scene& scene, Transform& parent) {
    GameObject& model = scene.createObject("ScissorsModel", &parent);
    auto steel = toon(hex(0xD8DDE6), propLook());
    auto grip = toon(hex(0xF26D9B), propLook());
    auto piece = [&](const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
        GameObject& object = scene.createObject(name, &model.transform());
        auto& renderer = object.addComponent<MeshRenderer>(std::move(mesh), std::move(material));
        // The pieces share two materials and cast no shadow on the cloth they hover over.
        renderer.castShadows = false;
    };
    for (float side : {1.0f, -1.0f}) {
        // Each blade runs from the pivot to the tip at the origin, opened a little.
        auto blade = meshes::box({0.006f, 0.014f, 0.11f});
        // Centred at z -0.055 with a length of 0.11, the blade spans -0.11 to 0 before its tilt,
        // which puts the tip at the origin and the far end at the pivot.
        transformMesh(*blade, placement({0.0f, side * 0.006f, -0.055f}, {side * 5.0f, 0.0f, 0.0f}));
        piece(side > 0 ? "BladeUpper" : "BladeLower", blade, steel);
        auto ring = meshes::torus(0.022f, 0.006f, 20, 8);
        transformMesh(*ring, placement({0.0f, side * 0.026f, -0.15f}, {0.0f, 0.0f, 90.0f}));
        piece(side > 0 ? "RingUpper" : "RingLower", ring, grip);
    }
    auto pivot = meshes::cylinder(0.007f, 0.014f, 12);
    transformMesh(*pivot, placement({0.0f, 0.0f, -0.11f}, {0.0f, 0.0f, 90.0f}));
    piece("Pivot", pivot, grip);
    return model;
}

}  // namespace atelier::content
