// Horizontal rows and content-size fitting, switched on and off.
#include <gtest/gtest.h>

#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layout.h"
#include "ui_test_support.h"

namespace atelier::testing {
namespace {

// The row is placed 10 wide, but the fitter replaces that width with padding, active children and
// the gaps between them. The layout happens in the frame, so sizes are read only after it has run.
TEST(LayoutGroupTest, ARowLinesUpActiveChildrenAndTheFitterSizesItToThem) {
    UiRig rig;
    GameObject* row = nullptr;
    rig.registerPanel("P", [&](UIPanel& panel) {
        row = &createUiObject(*panel.root(), "Group");
        placeUi(*row, {0.5f, 0.5f}, {10, 50});
        auto& group = row->addComponent<HorizontalLayoutGroup>();
        // Left 10 and right 20, unequal on purpose of the sums below: the row is 10 + 30 + 5 + 50
        // + 20 = 115 wide. The inactive 40-wide child adds neither its width nor a second gap.
        group.padding = {10, 20, 0, 0};
        group.spacing = 5;
        group.childAlignment = TextAnchor::MiddleLeft;
        row->addComponent<ContentSizeFitter>().horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (float w : {30.0f, 40.0f, 50.0f}) placeUi(createUiObject(*row, "Mark"), {0.5f, 0.5f}, {w, 20});
        row->transform().child(1).gameObject().setActive(false);  // skipped by the row
    });
    rig.panels().open("P", UILevel::Common);
    rig.frame();
    auto* rect = row->getComponent<RectTransform>();
    EXPECT_FLOAT_EQ(rect->size().x, 10 + 30 + 5 + 50 + 20);
    // Distance from the row's left edge to the child's. The local position leads from pivot to
    // pivot, and each rect().min.x from a pivot to its own left edge. With centred pivots the
    // first child sits at -32.5, so -32.5 - 15 + 57.5 = 10.
    auto left = [&](int i) {
        auto* child =
            row->transform().child(static_cast<std::size_t>(i)).gameObject().getComponent<RectTransform>();
        return child->transform().localPosition().x + child->rect().min.x - rect->rect().min.x;
    };
    EXPECT_FLOAT_EQ(left(0), 10);
    // Index 2, because the inactive child keeps its place among the siblings although the row
    // skips it.
    EXPECT_FLOAT_EQ(left(2), 10 + 30 + 5);

    // Switched off, the row leaves its children where they are: they may be animated freely.
    row->getComponent<HorizontalLayoutGroup>()->enabled = false;
    // The fitter is a component of its own and has to be switched off as well for the width to
    // stay at 115 when a child is added.
    row->getComponent<ContentSizeFitter>()->enabled = false;
    row->transform().child(0).gameObject().getComponent<RectTransform>()->setAnchoredPosition({500, 0});
    createUiObject(*row, "Extra");
    rig.frame();
    EXPECT_FLOAT_EQ(
        row->transform().child(0).gameObject().getComponent<RectTransform>()->anchoredPosition().x, 500);
    EXPECT_FLOAT_EQ(rect->size().x, 115);
}

TEST(LayoutGroupTest, ATitleBackgroundFitsItsTextOnce) {
    UiRig rig;
    GameObject* bg = nullptr;
    Text* title = nullptr;
    rig.registerPanel("P", [&](UIPanel& panel) {
        bg = &createUiObject(*panel.root(), "TitleBg");
        placeUi(*bg, {0.5f, 1.0f}, {10, 60}, {0, -80});
        auto& group = bg->addComponent<HorizontalLayoutGroup>();
        group.padding = {24, 24, 0, 0};
        // Lets the row set the text's width to its preferred one, which the last check compares;
        // the background then adds 24 on each side, 48 in all.
        group.childControlWidth = true;
        bg->addComponent<ContentSizeFitter>().horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        GameObject& text = createUiObject(*bg, "Tex_Title");
        title = &text.addComponent<Text>();
        title->text = "剪开衣服";
        title->fontSize = 40;
    });
    rig.panels().open("P", UILevel::Common);
    // A single frame must be enough, although the background's width depends on its child's text
    // being measured first.
    rig.frame();
    const float width = bg->getComponent<RectTransform>()->size().x;
    EXPECT_NEAR(width, 48 + title->preferredWidth(), 0.01f);
    // Also keeps the other two checks meaningful, since they compare against preferredWidth and
    // could pass with a width of zero.
    EXPECT_GT(title->preferredWidth(), 4 * 30.0f);  // four glyphs of a 40-unit font
    EXPECT_NEAR(title->gameObject().getComponent<RectTransform>()->size().x, title->preferredWidth(), 0.01f);
}

}  // namespace
}  // namespace atelier::testing
