// A press that lands on a screen's button (or any picture that catches touches) is the screen's: the stage
// never sees it, so it cannot also take a tool lying under the button. A press on a screen's empty space
// still reaches the stage. Played through the real finger on the spray-painting step.
#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/panel_manager.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_input_router.h"
#include "platform/ui/ui_test_support.h"
#include "steps/paint/PlayProcessState_Paint.h"
#include "steps/paint/held_tool_player.h"

namespace atelier {
namespace {

constexpr const char* kCover = "ButtonOverTheCan";

struct CanUnderAButton : ::testing::Test {
    testing::HeldToolPlayer p;
    Transform* can = nullptr;
    Vector3 rest{0.0f};
    Button* button = nullptr;
    int clicks = 0;
    Disposable clickWatch;

    void SetUp() override {
        ASSERT_TRUE(p.startLevel("2+1+1_4_5", "Paint"));
        can = p.tool("Paint_Base", "PaintModel");
        ASSERT_NE(can, nullptr);
        rest = can->position();
        const glm::vec2 canOnCanvas = p.h.engine.panels().canvas().screenToCanvas(p.screenOf(*can));
        // A screen over the stage like the playing screen: a full-screen picture that lets touches through,
        // and a button right over the can.
        p.h.engine.panels().registerPanel(kCover, [this, canOnCanvas] {
            return std::make_unique<testing::ScriptedPanel>([this, canOnCanvas](UIPanel& panel) {
                addFullImage(*panel.root(), "Shade", Color{0, 0, 0, 0.1f}).raycastTarget = false;
                button = &testing::addButton(*panel.root(), "Btn_OverTheCan", canOnCanvas, {160, 160});
            });
        });
        p.h.engine.panels().open(kCover, UILevel::PopUI);
        p.h.frames(1);
        ASSERT_NE(button, nullptr);
        clickWatch = button->onClick().subscribe([this](const UIClick&) { ++clicks; });
    }
    float offset() const { return PlayProcessState_Paint::kTouchOffset * static_cast<float>(Screen::height()); }
};

TEST_F(CanUnderAButton, APressOnTheButtonNeverTakesTheToolUnderIt) {
    // A tap clicks the button and nothing else.
    p.h.press(p.screenOf(*can));
    p.h.frames(1);
    EXPECT_EQ(p.h.engine.panels().input().pressed(), &button->gameObject());
    p.h.release();
    p.h.frames(5);
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(glm::distance(can->position(), rest), 1e-3f) << "the can stays where it rests";

    // Held and dragged over the garment from the button, the press still belongs to the button.
    p.sweep(*can, {0.0f, offset()}, 1.5);
    EXPECT_LT(glm::distance(can->position(), rest), 1e-3f) << "the can was not lifted";
    EXPECT_EQ(p.data->Process.value(), 0) << "nothing was painted";
    p.h.release();
    p.h.frames(2);
    EXPECT_EQ(clicks, 1) << "released away from the button: no click";
}

TEST_F(CanUnderAButton, APressOnTheScreensEmptySpaceStillReachesTheStage) {
    // The button moves aside: under the finger lies only the picture that lets touches through.
    auto* place = button->gameObject().getComponent<RectTransform>();
    place->setAnchoredPosition(place->anchoredPosition() + glm::vec2(0.0f, 400.0f));
    p.h.frames(1);
    p.sweep(*can, {0.0f, offset()}, 3.0);
    EXPECT_GT(glm::distance(can->position(), rest), 0.05f) << "the can was taken";
    EXPECT_GT(p.data->Process.value(), 0) << "and painted with";
    p.h.release();
    p.h.frames(2);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace atelier
