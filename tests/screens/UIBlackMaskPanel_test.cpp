#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "screens/UIBlackMaskPanel.h"
#include "screens/stand_in_panels.h"

namespace atelier {
namespace {

using namespace testing;

struct Effect {
    const char* name;
    void (UIBlackMaskPanel::*run)();
    double fadeIn;
    double closesAfter;  // from the call: a frame, the hold after the fade in, the wait after the fade out
};

class MaskEffects : public ::testing::TestWithParam<Effect> {};

// Flash and shutter: the screen below keeps its touches even while the mask is opaque, and the mask closes
// by itself once faded out.
TEST_P(MaskEffects, NeverBlockTouchesAndCloseThemselves) {
    const Effect effect = GetParam();
    GameHarness h;
    bootToMainScene(h);
    auto clicks = registerButtonPanel(h, "UIUnderPanel");
    h.engine.panels().open("UIUnderPanel", UILevel::Common);
    auto* mask = h.engine.panels().open<UIBlackMaskPanel>(UIBlackMaskPanel::kName, UILevel::Common);
    ASSERT_TRUE(mask);
    const double at = h.engine.clock().time();
    (mask->*effect.run)();
    EXPECT_FLOAT_EQ(mask->Mask()->color.a, 0.0f) << "transparent at once";

    h.advance(effect.fadeIn + 2 * GameHarness::kFrame);
    EXPECT_FLOAT_EQ(mask->Mask()->color.a, 1.0f);
    EXPECT_EQ(mask->Mask()->color.r, 1.0f) << "a white flash";
    ASSERT_TRUE(h.tap("Btn_Under"));
    EXPECT_EQ(*clicks, 1) << "the opaque mask lets the press through";

    h.advance(effect.closesAfter - (h.engine.clock().time() - at) - 2 * GameHarness::kFrame);
    EXPECT_TRUE(h.engine.panels().get(UIBlackMaskPanel::kName));
    h.advance(3 * GameHarness::kFrame);
    EXPECT_FALSE(h.engine.panels().get(UIBlackMaskPanel::kName));
}

INSTANTIATE_TEST_SUITE_P(UIBlackMaskPanel, MaskEffects,
                         ::testing::Values(Effect{"Flash", &UIBlackMaskPanel::FlashEffect, 0.15,
                                                  GameHarness::kFrame + 0.25 + 0.6},
                                           Effect{"Shutter", &UIBlackMaskPanel::ScreenshotEffect, 0.1,
                                                  GameHarness::kFrame + 0.35 + 1.0}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace atelier
