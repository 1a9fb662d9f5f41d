/*
 * Checks the coin counter on a game booted to the main scene: its text follows the saved coin
 * value, its group fades on request, and a press on it reaches the panel underneath.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "screens/UIPermanentPanel.h"
#include "screens/stand_in_panels.h"

namespace atelier {
namespace {

using namespace testing;

TEST(UIPermanentPanel, CounterFollowsTheSavedCoinsAndTheGroupFades) {
    GameHarness h;
    bootToMainScene(h);
    auto* panel = h.engine.panels().get<UIPermanentPanel>(UIPermanentPanel::kName);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Text_Coin()->text, "100") << "a new player's coins";
    h.game->initScene()->dataSave->Coin = 1234;
    EXPECT_EQ(panel->Text_Coin()->text, "1234");

    panel->ShowCoinGroup(false);
    // The extra frame past the fade time makes sure the fade has ended before alpha is compared
    // exactly.
    h.advance(UIPermanentPanel::kGroupFadeTime + GameHarness::kFrame);
    EXPECT_FLOAT_EQ(panel->CoinGroup()->alpha, 0.0f);
    panel->ShowCoinGroup(true);
    panel->ShowCoinGroup(false);  // the latest call wins
    h.advance(UIPermanentPanel::kGroupFadeTime + GameHarness::kFrame);
    EXPECT_FLOAT_EQ(panel->CoinGroup()->alpha, 0.0f);
    panel->ShowCoinGroup(true);
    h.advance(UIPermanentPanel::kGroupFadeTime + GameHarness::kFrame);
    EXPECT_FLOAT_EQ(panel->CoinGroup()->alpha, 1.0f);

    // The counter is in front of everything but never takes a touch.
    auto clicks = registerButtonPanel(h, "UIUnderPanel");
    h.engine.panels().open("UIUnderPanel", UILevel::Common);
    EXPECT_TRUE(h.tap("Btn_Under"));
    const glm::vec2 coin =
        h.engine.panels().canvas().worldToScreenPoint(panel->Img_Coin()->transform().position());
    // The total of 2 is one click from the tap by name and one from this press at the coin image,
    // so the button below has to cover that point.
    h.press(coin);
    h.frames(1);
    h.release();
    h.frames(1);
    EXPECT_EQ(*clicks, 2) << "a press on the coin counter reaches the screen below";
}

}  // namespace
}  // namespace atelier
