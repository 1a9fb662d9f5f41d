// The UI is laid out only in frames in which something it reads changed, and every frame leaves it as
// laying it out again would.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layout.h"
#include "ui_test_support.h"

namespace atelier::testing {
namespace {

// Every rectangle and place under the UI root.
std::vector<float> UiState(const GameObject& object) {
    // A flat list in depth-first sibling order, so two snapshots compare equal only if the tree
    // has the same order and every number matches exactly.
    std::vector<float> out;
    // A std::function because the lambda calls itself and so needs a name it can capture by
    // reference.
    std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        if (const auto* rect = o.getComponent<RectTransform>()) {
            const UIRect r = rect->rect();
            const Vector3 local = o.transform().localPosition();
            // The horizontal anchors are included because the slider places its fill through them:
            // a value of 0.6 shows up as an anchorMax.x of 0.6.
            out.insert(out.end(), {r.size.x, r.size.y, local.x, local.y, rect->anchorMin.x, rect->anchorMax.x});
        }
        for (std::size_t i = 0; i < o.transform().childCount(); ++i) walk(o.transform().child(i).gameObject());
    };
    walk(object);
    return out;
}

// A panel with a fitted row of three captions and a slider bar, sharing its pointers with the
// test. The registered callback captures this, so the object must stay where it was constructed.
struct LayoutRig {
    LayoutRig() {
        rig.registerPanel("P", [this](UIPanel& panel) {
            row = &createUiObject(*panel.root(), "Row");
            placeUi(*row, {0.5f, 0.5f}, {10, 60});
            auto& group = row->addComponent<HorizontalLayoutGroup>();
            group.padding = {12, 12, 0, 0};
            group.spacing = 8;
            group.childControlWidth = true;
            row->addComponent<ContentSizeFitter>().horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
            for (const char* caption : {"剪开", "上色", "化妆"}) {
                GameObject& item = createUiObject(*row, "Item");
                Text& text = item.addComponent<Text>();
                text.text = caption;
                text.fontSize = 30;
                // Kept in creation order, unlike item(), which goes by the current sibling order.
                // Once the children are re-ordered, texts[2] and item(2) are different objects.
                texts.push_back(&text);
            }
            GameObject& bar = createUiObject(*panel.root(), "Bar");
            placeUi(bar, {0.5f, 0.2f}, {400, 20});
            GameObject& fill = createUiObject(bar, "Fill");
            slider = &bar.addComponent<Slider>();
            slider->fillRect = Ref<RectTransform>(fill.getComponent<RectTransform>());
        });
        rig.panels().open("P", UILevel::Common);
        // Two frames let the first layout and whatever it changes settle, so that the pass count
        // taken afterwards starts from rest.
        rig.frame();
        rig.frame();
    }
    RectTransform& item(std::size_t i) {
        return *row->transform().child(i).gameObject().getComponent<RectTransform>();
    }
    // One frame, then what laying the UI out once more would change.
    void frameLeavesTheLayoutSettled(const char* what) {
        rig.frame();
        GameObject& root = *rig.panels().uiRoot();
        const std::vector<float> after = UiState(root);
        // Called directly, this lays the tree out whether or not the frame saw a change. A change
        // the frame missed therefore appears as a difference from the snapshot taken just before.
        layoutUiTree(root);
        EXPECT_EQ(UiState(root), after) << what;
    }

    UiRig rig;
    GameObject* row = nullptr;
    std::vector<Text*> texts;
    Slider* slider = nullptr;
};

TEST(LayoutWatchTest, SteadyFramesKeepTheLayoutAndEveryChangeIsLaidOutInItsFrame) {
    LayoutRig r;
    // The baseline for thirty idle frames, which must not add a single pass.
    const std::uint64_t passes = r.rig.panels().layoutPasses();
    for (int i = 0; i < 30; ++i) r.rig.frame();
    EXPECT_EQ(r.rig.panels().layoutPasses(), passes) << "nothing changed";

    const struct {
        const char* what;
        std::function<void(LayoutRig&)> change;
    } changes[] = {
        {"a longer caption", [](LayoutRig& x) { x.texts[0]->text = "剪开衣服的袖子"; }},
        {"a bigger font", [](LayoutRig& x) { x.texts[1]->fontSize = 44; }},
        {"an item switched off", [](LayoutRig& x) { x.item(1).gameObject().setActive(false); }},
        {"an item moved away", [](LayoutRig& x) { x.item(0).setAnchoredPosition({300, 40}); }},
        {"items re-ordered", [](LayoutRig& x) { x.item(2).transform().setSiblingIndex(0); }},
        {"an item added", [](LayoutRig& x) { placeUi(createUiObject(*x.row, "New"), {0, 1}, {50, 50}); }},
        {"the spacing", [](LayoutRig& x) { x.row->getComponent<HorizontalLayoutGroup>()->spacing = 20; }},
        {"the row's height", [](LayoutRig& x) { x.row->getComponent<RectTransform>()->sizeDelta.y = 90; }},
        {"the slider's value", [](LayoutRig& x) { x.slider->setValue(0.6f); }},
        {"the fill pulled out", [](LayoutRig& x) { x.slider->fillRect->sizeDelta = {30, 0}; }},
        {"the row's fitter off", [](LayoutRig& x) { x.row->getComponent<ContentSizeFitter>()->enabled = false; }},
        {"a caption again", [](LayoutRig& x) { x.texts[2]->text = "好"; }},
    };
    // The changes pile up on one rig, so their order matters: the caption at the end is changed
    // with the fitter already off, and items are looked up after the re-ordering and the switching
    // off before them.
    for (const auto& c : changes) {
        const float before = r.row->getComponent<RectTransform>()->size().x;
        c.change(r);
        r.frameLeavesTheLayoutSettled(c.what);
        // Compared as a string_view so that the text counts and not the pointer. Only this change
        // is sure to widen the row.
        if (std::string_view(c.what) == "a longer caption") {
            EXPECT_GT(r.row->getComponent<RectTransform>()->size().x, before) << "the row grew in its frame";
        }
        const std::uint64_t settled = r.rig.panels().layoutPasses();
        for (int i = 0; i < 5; ++i) r.rig.frame();
        // One further pass is tolerated over the five frames; a layout that kept triggering itself
        // would exceed it.
        EXPECT_LE(r.rig.panels().layoutPasses(), settled + 1) << c.what << ": the layout settles";
    }
    // The later change to the fill's sizeDelta leaves the anchor that the slider set at 0.6 alone.
    EXPECT_FLOAT_EQ(r.slider->fillRect->anchorMax.x, 0.6f);
}

}  // namespace
}  // namespace atelier::testing
