// A panel whose view is built once as a template stands where the same view built in place stands.
#include <gtest/gtest.h>

#include "ui_test_support.h"

namespace atelier {
namespace {

using testing::UiRig;

// Used by both registrations, so a difference between the two panels can come only from the way
// the view was brought in.
void buildView(GameObject& root) {
    GameObject& pinned = createUiObject(root, "Pinned");
    placeUi(pinned, {0.0f, 1.0f}, {120, 80}, {100, -60});
    pinned.addComponent<Image>();
    GameObject& stretched = createUiObject(root, "Stretched");
    stretched.addComponent<RectTransform>().stretchToParent();
    // Axis 0 is the width. With anchors on both sides it is stored relative to the parent, 600 -
    // 720 = -120 on a 720-wide one, so a template built under a parent of another size would show
    // here.
    stretched.getComponent<RectTransform>()->setSizeWithCurrentAnchors(0, 600.0f);
    stretched.addComponent<Image>();
}

struct Corners {
    glm::vec3 c[4];
};
Corners cornersOf(const UIPanel& panel, const char* name) {
    Corners out{};
    GameObject* object = panel.findObject(name);
    EXPECT_TRUE(object) << name;
    // EXPECT_TRUE does not end the function, so a missing object is guarded here and yields zeroed
    // corners.
    if (object) object->getComponent<RectTransform>()->getWorldCorners(out.c);
    return out;
}

TEST(PanelViewTemplate, ATemplateViewStandsWhereTheViewBuiltInPlaceStands) {
    UiRig rig;
    rig.registerPanel("InPlace", [](UIPanel& panel) { buildView(*panel.root()); });
    rig.panels().registerPanel(
        "FromTemplate", [] { return std::make_unique<testing::ScriptedPanel>(nullptr); }, buildView);
    UIPanel* inPlace = rig.panels().open("InPlace", UILevel::Common);
    UIPanel* fromTemplate = rig.panels().open("FromTemplate", UILevel::Common);
    ASSERT_TRUE(inPlace && fromTemplate);
    // Both panels are open before this frame, so they are compared after the same layout.
    rig.frame();
    for (const char* name : {"Pinned", "Stretched"}) {
        const Corners a = cornersOf(*inPlace, name);
        const Corners b = cornersOf(*fromTemplate, name);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(a.c[i].x, b.c[i].x, 1e-3) << name << " corner " << i;
            EXPECT_NEAR(a.c[i].y, b.c[i].y, 1e-3) << name << " corner " << i;
        }
    }
}

}  // namespace
}  // namespace atelier
