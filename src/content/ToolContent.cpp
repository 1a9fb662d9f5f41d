#include "content/ToolContent.h"

#include <array>
#include <string>

#include "content/ContentArt.h"
#include "content/ContentShapes.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/renderer.h"
#include "platform/render/shader_catalog.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace atelier::content {
namespace {

constexpr int kPaintCount = 14;
constexpr int kPatternCount = 9;

GameObject& part(Scene& scene, const char* name, Transform& parent, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material, const glm::mat4& at = glm::mat4(1.0f)) {
    transformMesh(*mesh, at);
    GameObject& object = scene.createObject(name, &parent);
    object.addComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

// The spray's soft round puff.
std::shared_ptr<Material> sprayMaterial(Resources& resources) {
    auto material = std::make_shared<Material>("Unlit");
    material->setMainTexture(resources.loadTexture("Tex_Particle_Glow"));
    material->setInt("_SrcBlend", 5);
    material->setInt("_DstBlend", 10);
    material->setInt("_ZWrite", 0);
    material->setInt("_Cull", 0);
    material->enableKeyword("_ALPHABLEND_ON");
    material->setRenderQueue(kRenderQueueTransparent);
    return material;
}

// The can to hold: grabbed by its collider, its model under "OnlyModel", the painting point and the spray at
// its nozzle.
GameObject& buildPaintBase(Resources& resources, Scene& scene) {
    GameObject& root = scene.createObject("Paint_Base");
    GameObject& can = scene.createObject("PaintModel", &root.transform());
    // Around the can's body as it lies at rest, clear of the colour swatches below it and of the "next"
    // button beside its nozzle: a tap there only chooses or moves on.
    auto& grip = can.addComponent<BoxCollider>();
    grip.size = {0.11f, 0.13f, 0.1f};
    grip.center = {-0.005f, -0.015f, 0.0f};
    scene.createObject("OnlyModel", &can.transform());
    GameObject& logic = scene.createObject("PaintSphereLogic", &can.transform());
    logic.setActive(false);
    // A narrow jet from the spout of the can in the hand, widening as it flies; the step points it at
    // where the paint lands.
    GameObject& spray = scene.createObject("Spray", &can.transform());
    spray.transform().setLocalPosition({0.0f, 0.011f, 0.024f});
    auto& ps = spray.addComponent<ParticleSystem>();
    ps.setSharedMaterial(sprayMaterial(resources));
    ps.castShadows = false;
    ps.receiveShadows = false;
    ps.looping = true;
    ps.rateOverTime = 90.0f;
    ps.direction = {0.0f, 0.0f, 1.0f};
    ps.coneAngle = 7.0f;
    ps.startLifetime = {0.3f, 0.42f};
    ps.startSpeed = {1.8f, 2.4f};
    ps.startSize = {0.012f, 0.02f};
    ps.endSizeScale = 4.0f;
    ps.fadeStart = 0.55f;
    return root;
}

// The can itself: its first child is the painted body that shows the chosen colour. It is drawn standing on
// its local z with the spout pointing along -y, the way the step turns it: upright at rest, and in the hand
// turned so that the spout faces where the spray flies.
GameObject& buildPaintModel(Resources& resources, Scene& scene) {
    GameObject& root = scene.createObject("Paint_1");
    // Drawn y-up and stood on z; a hand's size, so that the can in the hand close to the view leaves the
    // garment in sight.
    const glm::mat4 standing = placement({0.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}, glm::vec3(0.8f));
    part(scene, "Body", root.transform(), meshes::cylinder(0.05f, 0.2f, 24),
         resources.loadMaterial("Mat_Paint_1"), standing);
    const ToonLook look = propLook();
    part(scene, "Base", root.transform(), meshes::cylinder(0.051f, 0.014f, 24), toon(hex(0xC9CAD6), look),
         standing * translation({0.0f, -0.095f, 0.0f}));
    part(scene, "Shoulder", root.transform(), meshes::cylinder(0.04f, 0.04f, 24), toon(hex(0xE8E8EE), look),
         standing * translation({0.0f, 0.115f, 0.0f}));
    part(scene, "Nozzle", root.transform(), meshes::cylinder(0.018f, 0.03f, 12), toon(hex(0xF7F7FA), look),
         standing * translation({0.0f, 0.148f, 0.0f}));
    part(scene, "Spout", root.transform(), meshes::cylinder(0.007f, 0.03f, 10), toon(hex(0x333344), look),
         standing * placement({0.0f, 0.152f, 0.022f}, {90.0f, 0.0f, 0.0f}));
    return root;
}

// The roller to hold: its collider on "BrushAll", its model under "BrushOnlyModel".
GameObject& buildBrushBase(Resources&, Scene& scene) {
    GameObject& root = scene.createObject("Brush_Base");
    GameObject& all = scene.createObject("BrushAll", &root.transform());
    // Around the roller's drum as it stands at rest, clear of the pattern swatches below it and of the
    // "next" button beside its handle.
    all.addComponent<BoxCollider>().size = {0.1f, 0.13f, 0.1f};
    GameObject& model = scene.createObject("BrushModel", &all.transform());
    scene.createObject("BrushOnlyModel", &model.transform());
    return root;
}

// The roller: the second child of its first child is the drum that shows the chosen pattern.
GameObject& buildBrushModel(Resources& resources, Scene& scene) {
    GameObject& root = scene.createObject("Brush_1");
    GameObject& roller = scene.createObject("Roller", &root.transform());
    const ToonLook look = propLook();
    part(scene, "Handle", roller.transform(), meshes::cylinder(0.014f, 0.22f, 12), toon(hex(0xF2B134), look),
         translation({0.0f, -0.13f, 0.0f}));
    part(scene, "Drum", roller.transform(), meshes::cylinder(0.045f, 0.2f, 24),
         resources.loadMaterial("Mat_Brush_1"), placement({0.0f, 0.02f, 0.0f}, {0.0f, 0.0f, 90.0f}));
    return root;
}

struct Pattern {
    Print print;
    std::uint32_t base;
    std::uint32_t accent;
};
const std::array<Pattern, kPatternCount>& patterns() {
    static const std::array<Pattern, kPatternCount> table = {{
        {Print::Dots, 0xFFD6E4, 0xE2507E},
        {Print::Stripes, 0xFFFFFF, 0x4D8FE8},
        {Print::Flowers, 0xE9F7C9, 0xF05A7E},
        {Print::Checks, 0xFFF1A8, 0xFF7B54},
        {Print::Hearts, 0xFFFFFF, 0xE8405A},
        {Print::Zigzag, 0xD9CCFF, 0x6B4FC2},
        {Print::Dots, 0x2B2F66, 0xFFD23F},
        {Print::Stripes, 0xE8FFF7, 0x2E9BD6},
        {Print::Flowers, 0xFFE4EE, 0x9B7BEA},
    }};
    return table;
}

// A print a shade off the garments' palette (each channel of every texel a few steps toward the middle), so
// that a print always changes the made-up garment it lands on, even where a stripe or a flower's heart has
// the garment's own colour: the progress counts only cloth that changed.
std::shared_ptr<Texture> offPalette(std::shared_ptr<Texture> print) {
    constexpr float kShade = 16.0f / 255.0f;
    for (int y = 0; y < print->height(); ++y)
        for (int x = 0; x < print->width(); ++x) {
            Color c = print->getPixel(x, y);
            for (float* channel : {&c.r, &c.g, &c.b}) *channel += *channel >= 0.5f ? -kShade : kShade;
            print->setPixel(x, y, c);
        }
    print->markAllDirty();
    return print;
}

}  // namespace

void registerToolContent(ContentRegistry& registry) {
    registry.addTemplate("Paint_Base", buildPaintBase);
    registry.addTemplate("Paint_1", buildPaintModel);
    registry.addTemplate("Brush_Base", buildBrushBase);
    registry.addTemplate("Brush_1", buildBrushModel);
    // The can's paint: the step tints its own copy with the level's colour; the number only names it.
    for (int n = 1; n <= kPaintCount; ++n)
        registry.addMaterial("Mat_Paint_" + std::to_string(n),
                             [](Resources&) { return toon(hex(0xF4F4F4), propLook()); });
    for (int n = 1; n <= kPatternCount; ++n)
        registry.addMaterial("Mat_Brush_" + std::to_string(n), [n](Resources&) {
            const Pattern& p = patterns()[static_cast<std::size_t>(n - 1)];
            return toonTextured(offPalette(printTexture(p.print, hex(p.base), hex(p.accent), 128)),
                                Color::white(), propLook());
        });
}

}  // namespace atelier::content
