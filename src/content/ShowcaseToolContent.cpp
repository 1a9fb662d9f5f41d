/*
 * Registers builders under numbered names, so that instantiating a name makes a model in the given
 * scene. There are two paths: addCopies wraps an existing tool template through copyOf, while
 * addBuilt hands a new root to a shape function, which fills it through showcasePart. Registering
 * builds no model, so a copied template has to exist only by the time a builder runs. The variant
 * number picks the colour on both paths, except where a copy names no part to tint.
 */
#include "content/ShowcaseToolContent.h"

#include <string>

#include "content/ContentArt.h"
#include "content/ContentShapes.h"
#include "content/sprites/sprite_palette.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace atelier::content {
namespace {

constexpr int kShowcaseVariants = 9;
const Color kShowcaseSteel = hex(0xD8DDE6);

// The variant's colour, as the tool's pictures have it.
Color variantColour(int variant) {
    // Variants count from 1 and swatches from 0: variant 1 takes swatch 0, variant 9 takes swatch
    // 8.
    return paletteSwatch(variant - 1).fill;
}

GameObject& showcasePart(Scene& scene, const char* name, Transform& parent, std::shared_ptr<Mesh> mesh,
                         Color colour, const glm::mat4& at = glm::mat4(1.0f)) {
    // The placement is baked into the vertices and the part's own transform is left alone. The
    // mesh is changed in place, so pass one that no other object uses.
    transformMesh(*mesh, at);
    GameObject& object = scene.createObject(name, &parent);
    object.addComponent<MeshRenderer>(std::move(mesh), toon(colour, propLook()));
    return object;
}

// A copy of a step's own model under a root of the showcase name, its `tinted` part in the variant's colour.
GameObject& copyOf(Resources& resources, Scene& scene, const std::string& name, const char* original,
                   const char* tinted, int variant, Vector3 turn) {
    GameObject& root = scene.createObject(name);
    // The copy hangs below a root of its own: the turn goes on the copy, and the root stays free
    // for whoever places the showcase. If instantiate yields nothing, the root is returned without
    // a model.
    GameObject* copy = resources.instantiate(original, scene, &root.transform());
    if (copy) copy->transform().setLocalEulerAngles(turn);
    // The search is recursive because the part can lie deeper than a direct child: the roller's
    // "Handle" sits under "Roller". The renderer is given another material rather than having its
    // present one recoloured, so other users of that one keep their colour.
    if (copy && tinted)
        if (Transform* part = copy->transform().findRecursive(tinted))
            if (auto* renderer = part->gameObject().getComponent<MeshRenderer>())
                renderer->setSharedMaterial(toon(variantColour(variant), propLook()));
    return root;
}

void jewelleryRack(Scene& scene, Transform& root, Color c) {
    showcasePart(scene, "Base", root, meshes::cylinder(0.09f, 0.02f, 32), hex(0xE2B48C),
                 translation({0, -0.12f, 0}));
    showcasePart(scene, "Pole", root, meshes::cylinder(0.012f, 0.22f, 16), hex(0xE2B48C));
    showcasePart(scene, "Bar", root, meshes::capsule(0.012f, 0.2f, 16), hex(0xE2B48C),
                 placement({0, 0.11f, 0}, {0, 0, 90}));
    // Eleven pearls hang in a half ellipse from one end of the bar to the other: i = 0 gives
    // (0.085, 0.1), i = 5 the lowest point (0, -0.01), i = 10 gives (-0.085, 0.1).
    for (int i = 0; i <= 10; ++i) {
        const float a = glm::radians(180.0f * static_cast<float>(i) / 10.0f);
        showcasePart(scene, "Pearl", root, meshes::sphere(0.014f, 12, 8), tintTowardsWhite(c, 0.4f),
                     translation({std::cos(a) * 0.085f, 0.1f - std::sin(a) * 0.11f, -0.02f}));
    }
}

void clothBreaker(Scene& scene, Transform& root, Color c) {
    showcasePart(scene, "Body", root, meshes::roundedBox({0.24f, 0.12f, 0.1f}, 0.03f), c,
                 translation({0, 0.03f, 0}));
    // Seven teeth 0.03 apart, from x = -0.09 to 0.09, centred under the body; the half turn about
    // x points them down.
    for (int i = 0; i < 7; ++i)
        showcasePart(scene, "Tooth", root, meshes::cone(0.014f, 0.0f, 0.05f, 12), kShowcaseSteel,
                     placement({-0.09f + i * 0.03f, -0.05f, 0}, {180, 0, 0}));
}

void nailBuffer(Scene& scene, Transform& root, Color c) {
    showcasePart(scene, "Body", root, meshes::roundedBox({0.05f, 0.26f, 0.035f}, 0.015f), c);
    // The body's face is at z = -0.0175 and the pad spans -0.025 to -0.015, so it is sunk slightly
    // into the body and leaves no gap.
    showcasePart(scene, "Pad", root, meshes::roundedBox({0.042f, 0.2f, 0.01f}, 0.004f), hex(0xFFFFFF),
                 translation({0, 0, -0.02f}));
}

void lintRoller(Scene& scene, Transform& root, Color c) {
    showcasePart(scene, "Roller", root, meshes::cylinder(0.045f, 0.16f, 24), hex(0xFDF8F2),
                 placement({0, 0.08f, 0}, {0, 0, 90}));
    showcasePart(scene, "Frame", root, meshes::capsule(0.01f, 0.1f, 12), kShowcaseSteel,
                 translation({0, 0.01f, 0}));
    showcasePart(scene, "Handle", root, meshes::capsule(0.022f, 0.14f, 16), c, translation({0, -0.08f, 0}));
}

void razor(Scene& scene, Transform& root, Color c) {
    showcasePart(scene, "Head", root, meshes::roundedBox({0.14f, 0.045f, 0.04f}, 0.012f), kShowcaseSteel,
                 translation({0, 0.11f, 0}));
    // Deeper than the head (0.045 against 0.04), so an edge shows 0.0025 in front and behind; with
    // equal or smaller depth the head would hide it.
    showcasePart(scene, "Blade", root, meshes::box({0.13f, 0.008f, 0.045f}), hex(0x8A93A8),
                 translation({0, 0.1f, 0}));
    showcasePart(scene, "Handle", root, meshes::capsule(0.02f, 0.2f, 16), c, translation({0, -0.02f, 0}));
}

void iron(Scene& scene, Transform& root, Color c) {
    showcasePart(scene, "Plate", root, meshes::roundedBox({0.26f, 0.03f, 0.14f}, 0.01f), kShowcaseSteel,
                 translation({0, -0.06f, 0}));
    // The body's underside and the plate's top meet at y = -0.045; moving or thickening one means
    // moving the other.
    showcasePart(scene, "Body", root, meshes::roundedBox({0.24f, 0.07f, 0.13f}, 0.03f), c,
                 translation({0, -0.01f, 0}));
    showcasePart(scene, "Handle", root, meshes::capsule(0.018f, 0.16f, 16), tintTowardsWhite(c, 0.5f),
                 placement({0, 0.07f, 0}, {0, 0, 90}));
    // Reaches from y = 0.01, inside the body, to 0.07, the handle's axis, so both joints are
    // hidden.
    showcasePart(scene, "Post", root, meshes::cylinder(0.014f, 0.06f, 12), tintTowardsWhite(c, 0.5f),
                 translation({-0.06f, 0.04f, 0}));
}

using ShowcaseBuild = void (*)(Scene&, Transform&, Color);

void addBuilt(ContentRegistry& registry, const std::string& prefix, ShowcaseBuild build) {
    for (int n = 1; n <= kShowcaseVariants; ++n) {
        const std::string name = prefix + std::to_string(n);
        // The builder runs after this loop has ended, so it holds its own copies of the name and
        // number.
        registry.addTemplate(name, [name, n, build](Resources&, Scene& scene) -> GameObject& {
            GameObject& root = scene.createObject(name);
            build(scene, root.transform(), variantColour(n));
            return root;
        });
    }
}

// turn: how the copy stands in its showcase, for a tool drawn the way its step holds it.
void addCopies(ContentRegistry& registry, const std::string& prefix, const char* original, const char* tinted,
               int from, Vector3 turn = {0.0f, 0.0f, 0.0f}) {
    // The scissors start at 2 because a "Scissor_1" made here would be a copy of itself. The can
    // and the roller can start at 1, since "Paint_-1" and "Paint_1" are different names.
    for (int n = from; n <= kShowcaseVariants; ++n) {
        const std::string name = prefix + std::to_string(n);
        // Only the pointers original and tinted are captured, not their text, so pass string
        // literals or text that outlives the registry.
        registry.addTemplate(
            name, [name, n, original, tinted, turn](Resources& resources, Scene& scene) -> GameObject& {
                return copyOf(resources, scene, name, original, tinted, n, turn);
            });
    }
}

}  // namespace

void registerShowcaseToolContent(ContentRegistry& registry) {
    // "Scissor_1" is the cutting step's own pair.
    addCopies(registry, "Scissor_", "Scissor_1", nullptr, 2);
    // The can's parts are baked with a 90 degree turn about x; -90 undoes it and brings the can's
    // length back to y.
    addCopies(registry, "Paint_-", "Paint_1", "Body", 1, {-90.0f, 0.0f, 0.0f});  // the can stands on its z
    addCopies(registry, "Brush_-", "Brush_1", "Handle", 1);
    addBuilt(registry, "JewelryRack_", jewelleryRack);
    addBuilt(registry, "Erase_", clothBreaker);
    addBuilt(registry, "NailClean_", nailBuffer);
    addBuilt(registry, "Sticky_", lintRoller);
    addBuilt(registry, "Shave_-", razor);
    addBuilt(registry, "Iron_", iron);
}

}  // namespace atelier::content
