// A 3D model shown on a screen by the UI: its parts' triangles follow their whole pose, far ones come first,
// each lit with its material's toon look under the scene's sun.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_mesh_graphic.h"
#include "ui_test_support.h"

namespace atelier {
namespace {

std::shared_ptr<Material> toonMaterial(Color color, float cull = 0.0f) {
    auto material = std::make_shared<Material>("Toon");
    material->setColor("_Color", color);
    material->setFloat("_Cull", cull);
    return material;
}

struct UiMeshOnScreen {
    UiMeshOnScreen() {
        rig.registerPanel("Model", [this](UIPanel& panel) {
            GameObject& object = createUiObject(*panel.root(), "Model");
            object.transform().setLocalScale(Vector3(100.0f));
            graphic = &object.addComponent<UIMeshGraphic>();
        });
        rig.panels().open("Model", UILevel::Common);
        rig.frame();
    }
    MeshRenderer& addPart(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vector3 at = {}) {
        GameObject& part = graphic->gameObject().scene().createObject("Part", &graphic->transform());
        part.transform().setLocalPosition(at);
        return part.addComponent<MeshRenderer>(std::move(mesh), std::move(material));
    }
    DrawList draw() {
        DrawList list;
        rig.panels().draw(list);
        return list;
    }
    testing::UiRig rig;
    UIMeshGraphic* graphic = nullptr;
};

TEST(UIMeshGraphic, DrawsEveryTriangleOfItsPartsTintedAndShadedFarOnesFirst) {
    UiMeshOnScreen s;
    EXPECT_TRUE(s.draw().empty()) << "no parts, nothing drawn";
    // The blue card lies behind the red one (the canvas looks along +z), although it comes later.
    s.addPart(meshes::quad(1.0f, 1.0f), toonMaterial({1.0f, 0.0f, 0.0f, 1.0f}), {0.0f, 0.0f, -0.5f});
    MeshRenderer& far = s.addPart(meshes::quad(1.0f, 1.0f), toonMaterial({0.0f, 0.0f, 1.0f, 1.0f}), {0, 0, 0.5f});
    const DrawList list = s.draw();
    ASSERT_EQ(list.quads.size(), 4u);
    EXPECT_GT(list.quads[0].color.b, 0.0f);
    EXPECT_GT(list.quads[3].color.r, 0.0f);
    EXPECT_LT(list.quads[3].color.r, 1.0f) << "shaded: lit from above, in front";
    const glm::vec2 a = list.quads[3].corners[0];
    const glm::vec2 b = list.quads[3].corners[1];
    EXPECT_GT(glm::length(a - b), 50.0f) << "the element's scale of 100 sizes the card";

    s.graphic->color = Color{1.0f, 1.0f, 1.0f, 0.5f};
    EXPECT_FLOAT_EQ(s.draw().quads[3].color.a, 0.5f) << "the graphic's colour tints the model";
    s.graphic->color = Color::white();

    // A part whose object is switched off is not part of the model.
    far.gameObject().setActive(false);
    EXPECT_EQ(s.draw().quads.size(), 2u);
    // Turned a quarter about its up axis, a card seen edge-on has no area left to draw.
    s.graphic->gameObject().transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
    EXPECT_TRUE(s.draw().empty());
}

// A ball under the scene's sun: the side facing the sun gets the lit tone, the far side the shaded one; the
// model keeps its own renderers off, so no scene camera draws it as well.
TEST(UIMeshGraphic, LightsItsPartsWithTheirToonLookUnderTheScenesSun) {
    UiMeshOnScreen s;
    GameObject& sunObject = s.graphic->gameObject().scene().createObject("Sun");
    Light& sun = sunObject.addComponent<Light>();
    sunObject.transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // shining along +x: lit from the left
    auto material = toonMaterial(Color::white(), 2.0f);
    material->setColor("_HColor", Color{1.0f, 1.0f, 1.0f, 1.0f});
    material->setColor("_SColor", Color{0.5f, 0.4f, 0.6f, 1.0f});
    material->setColor("_RimColor", Color::clear());
    s.addPart(meshes::sphere(0.5f, 24, 16), material);
    UIMeshGraphic::TakeOver(s.graphic->gameObject());
    EXPECT_FALSE(s.graphic->gameObject().getComponentInChildren<MeshRenderer>()->enabled);

    auto brightnessAt = [&s](float side) {
        // The face whose centre lies furthest towards `side` (canvas x from the ball's centre).
        const DrawList list = s.draw();
        glm::vec2 centre(0.0f);
        for (const DrawQuad& quad : list.quads) centre += quad.corners[0] / static_cast<float>(list.quads.size());
        const DrawQuad* best = nullptr;
        float bestX = -1e9f;
        for (const DrawQuad& quad : list.quads) {
            const float x =
                side * ((quad.corners[0].x + quad.corners[1].x + quad.corners[2].x) / 3.0f - centre.x);
            if (x > bestX) bestX = x, best = &quad;
        }
        return best ? best->color : Color::clear();
    };
    const Color left = brightnessAt(-1.0f), right = brightnessAt(1.0f);
    EXPECT_GT(left.r, 0.95f) << "the sunny side shows the lit tone";
    EXPECT_NEAR(right.g, 0.4f, 0.05f) << "the far side shows the shaded tone";
    EXPECT_LT(s.draw().quads.size(), 24u * 16u * 2u) << "faces turned away are culled";

    sunObject.transform().setEulerAngles({0.0f, -90.0f, 0.0f});
    EXPECT_GT(brightnessAt(1.0f).g, brightnessAt(-1.0f).g + 0.3f) << "the light follows the sun";
    (void)sun;
}

}  // namespace
}  // namespace atelier
