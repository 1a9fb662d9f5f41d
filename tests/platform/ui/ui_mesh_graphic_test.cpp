// A 3D model drawn with the UI: its triangles follow the element's whole pose and the far ones come first.
#include <gtest/gtest.h>

#include "platform/render/mesh_builders.h"
#include "platform/ui/ui_mesh_graphic.h"
#include "ui_test_support.h"

namespace atelier {
namespace {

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
    DrawList draw() {
        DrawList list;
        rig.panels().draw(list);
        return list;
    }
    testing::UiRig rig;
    UIMeshGraphic* graphic = nullptr;
};

TEST(UIMeshGraphic, DrawsEveryTriangleOfTheMeshTintedAndShadedFarOnesFirst) {
    UiMeshOnScreen s;
    EXPECT_TRUE(s.draw().empty()) << "no mesh, nothing drawn";
    auto near = meshes::quad(1.0f, 1.0f);
    meshes::paint(*near, Color{1.0f, 0.0f, 0.0f, 1.0f});
    auto far = meshes::quad(1.0f, 1.0f);
    meshes::paint(*far, Color{0.0f, 0.0f, 1.0f, 1.0f});
    auto both = std::make_shared<Mesh>();
    // The blue card lies behind the red one (the canvas looks along +z), although it comes later in the mesh.
    both->append(*near, glm::translate(glm::mat4(1.0f), Vector3(0.0f, 0.0f, -0.5f)));
    both->append(*far, glm::translate(glm::mat4(1.0f), Vector3(0.0f, 0.0f, 0.5f)));
    s.graphic->mesh = both;
    const DrawList list = s.draw();
    ASSERT_EQ(list.quads.size(), 4u);
    EXPECT_GT(list.quads[0].color.b, 0.0f);
    EXPECT_GT(list.quads[3].color.r, 0.0f);
    EXPECT_LT(list.quads[3].color.r, 1.0f) << "shaded: the light comes from the upper left front";
    const glm::vec2 a = list.quads[3].corners[0];
    const glm::vec2 b = list.quads[3].corners[1];
    EXPECT_GT(glm::length(a - b), 50.0f) << "the element's scale of 100 sizes the card";

    // Turned a quarter about its up axis, a card seen edge-on has no area left to draw.
    s.graphic->gameObject().transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
    s.graphic->mesh = near;
    EXPECT_TRUE(s.draw().empty());
}

}  // namespace
}  // namespace atelier
