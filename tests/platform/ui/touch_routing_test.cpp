// Presses go to the front-most element that takes touches; canvas groups and the panel switch decide which.
#include <gtest/gtest.h>

#include "platform/headless/headless_display.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "ui_test_support.h"

namespace atelier::testing {
namespace {

// Two panels with a button each over the same spot; the front one at a higher level.
struct TwoButtonsRig {
    // Has to run before any tap, as `front` is null until the Front panel's callback has filled it
    // in. The callbacks capture `this`, so the rig must stay at the same address from here on.
    void build() {
        rig.registerPanel("Back", [this](UIPanel& panel) {
            Button& b = addButton(*panel.root(), "Btn_Back", {360, 640}, {200, 100});
            subs.add(b.onClick().subscribe([this](const UIClick&) { ++backClicks; }));
        });
        rig.registerPanel("Front", [this](UIPanel& panel) {
            Button& b = addButton(*panel.root(), "Btn_Front", {360, 640}, {200, 100});
            front = &b;
            subs.add(b.onClick().subscribe([this](const UIClick&) { ++frontClicks; }));
        });
        rig.panels().open("Front", UILevel::PopUI);
        rig.panels().open("Back", UILevel::Common);  // opened later, but at a lower level
        rig.frame();
    }
    GameObject& frontObject() { return front->gameObject(); }

    UiRig rig;
    Button* front = nullptr;
    // Holds the click subscriptions for the life of the rig. Being declared after `rig`, it is
    // destroyed before the engine.
    CompositeDisposable subs;
    int backClicks = 0;
    int frontClicks = 0;
};

// The rig is kept apart from the fixture so that a test can also build further rigs of its own.
struct TwoButtons : ::testing::Test, TwoButtonsRig {
    void SetUp() override { build(); }
};

TEST_F(TwoButtons, TheFrontMostButtonGetsTheClick) {
    rig.tap({360, 640});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    // Outside both: nothing.
    rig.tap({20, 20});
    // The total is still the one click from the first tap.
    EXPECT_EQ(frontClicks + backClicks, 1);
}

TEST_F(TwoButtons, ReleasingAwayFromTheButtonDoesNotClick) {
    rig.finger.press({360, 640});
    rig.frame();
    EXPECT_TRUE(front->isHeld());
    // The button spans y 590 to 690, so 900 is well outside it. The frame after the move lets the
    // engine see the finger there before it lifts.
    rig.finger.moveTo({360, 900});
    rig.frame();
    rig.finger.release();
    rig.frame();
    EXPECT_EQ(frontClicks, 0);
    EXPECT_FALSE(front->isHeld());
}

// Each case changes the front panel or its button, taps the shared spot and compares both
// counters. 1, 0 means the front button took the click, 0, 1 that the press went through to the
// back one, and 0, 0 that the front swallowed it.
TEST_F(TwoButtons, CanvasGroupsAndThePanelSwitchDecideWhoIsHit) {
    struct Case {
        const char* what;
        std::function<void(TwoButtonsRig&)> arrange;
        int front, back;
    };
    const Case cases[] = {
        {"a group that lets touches through",
         [](TwoButtonsRig& t) { t.frontObject().addComponent<CanvasGroup>().blocksRaycasts = false; }, 0, 1},
        {"a non-interactable group swallows the press",
         [](TwoButtonsRig& t) { t.frontObject().addComponent<CanvasGroup>().interactable = false; }, 0, 0},
        {"a non-interactable button swallows it too", [](TwoButtonsRig& t) { t.front->interactable = false; },
         0, 0},
        {"a picture that does not catch touches",
         [](TwoButtonsRig& t) { t.frontObject().getComponent<Image>()->raycastTarget = false; }, 0, 1},
        {"the panel's touch switch off",
         [](TwoButtonsRig& t) { t.rig.panels().get("Front")->setTouchEnabled(false); }, 0, 1},
        {"a transparent group still catches",
         [](TwoButtonsRig& t) { t.frontObject().addComponent<CanvasGroup>().alpha = 0.0f; }, 1, 0},
        {"an inactive button", [](TwoButtonsRig& t) { t.frontObject().setActive(false); }, 0, 1},
        {"a child group that ignores a blocking parent's choice",
         [](TwoButtonsRig& t) {
             // On its own this parent group would block the button, giving 0, 0 like the
             // non-interactable case above. The child group ignores it, so the click arrives.
             t.rig.panels().get("Front")->root()->addComponent<CanvasGroup>().interactable = false;
             t.frontObject().addComponent<CanvasGroup>().ignoreParentGroups = true;
         },
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each case, because the arrangements would otherwise pile up on one button.
        TwoButtonsRig t;
        t.build();
        c.arrange(t);
        t.rig.tap({360, 640});
        EXPECT_EQ(t.frontClicks, c.front);
        EXPECT_EQ(t.backClicks, c.back);
    }
}

TEST_F(TwoButtons, ALaterSiblingOnTheSameLevelIsInFront) {
    // Front sits on a higher level and would take the tap, hiding the order of the two panels on
    // the Common level.
    rig.panels().close("Front");
    rig.registerPanel("Second", [this](UIPanel& panel) {
        Button& b = addButton(*panel.root(), "Btn_Second", {360, 640}, {200, 100});
        // Adds 10 rather than 1, so a click on this button cannot be mistaken for one on the old
        // front button.
        subs.add(b.onClick().subscribe([this](const UIClick&) { frontClicks += 10; }));
    });
    rig.panels().open("Second", UILevel::Common);
    rig.tap({360, 640});
    EXPECT_EQ(frontClicks, 10);
    EXPECT_EQ(backClicks, 0);
}

TEST(TouchRoutingTest, ASliderFollowsTheFingerAndTheScreenScaleIsApplied) {
    UiRig rig;
    Slider* slider = nullptr;
    rig.registerPanel("P", [&](UIPanel& panel) {
        GameObject& object = createUiObject(*panel.root(), "Slider");
        placeUi(object, {0.5f, 0.5f}, {400, 40});
        object.addComponent<Image>();
        slider = &object.addComponent<Slider>();
        slider->interactable = true;
    });
    rig.panels().open("P", UILevel::Common);
    HeadlessDisplay display({360, 640});  // half the reference: 0.5 px per unit
    rig.engine.setDisplay(&display);
    // The slider spans x 80..280 px on this screen.
    rig.finger.press({80, 320});
    // In canvas units the slider is centred at 360 and 400 wide, so it runs from 160 to 560;
    // halved, its left end is at pixel 80, right under the finger.
    rig.frame();
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    rig.finger.moveTo({230, 320});
    rig.frame();
    // The finger is 150 px along a track of 200 px: (230 - 80) / 200 = 0.75.
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    rig.finger.moveTo({900, 320});  // past the end: clamped
    rig.frame();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    rig.finger.release();
    rig.frame();
    // The display is destroyed before the rig, so the engine lets go of it first.
    rig.engine.setDisplay(nullptr);
}

TEST(TouchRoutingTest, AButtonMayClosePanelsFromItsClick) {
    UiRig rig;
    CompositeDisposable subs;
    rig.registerPanel("P", [&](UIPanel& panel) {
        Button& b = addButton(*panel.root(), "Btn_Close", {360, 640}, {100, 100});
        // The panel is closed while its own button is still delivering the click, so closing must
        // not break the delivery in progress.
        subs.add(b.onClick().subscribe([&panel](const UIClick&) { panel.CloseSelf(); }));
    });
    rig.panels().open("P", UILevel::Common);
    rig.frame();
    rig.tap({360, 640});
    EXPECT_EQ(rig.panels().get("P"), nullptr);
    rig.tap({360, 640});  // nothing is left to press
}

}  // namespace
}  // namespace atelier::testing
