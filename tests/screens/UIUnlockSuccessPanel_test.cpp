// The "unlocked" notice: the won object's picture for three seconds, a one-second fade, then it is gone.
#include "screens/UIUnlockSuccessPanel.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "screens/stand_in_panels.h"
#include "screens_test_support.h"
#include "shared/events/MetaEvents.h"

namespace atelier {
namespace {

TEST(UIUnlockSuccessPanel, ShowsThePictureThreeSecondsThenFadesAndCloses) {
    testing::GameHarness h;
    h.game->SetAdProfile(testing::AdsNeverReady());
    testing::bootToMainScene(h);
    auto picture = h.engine.panels().atlases().load("SpriteAtlas_UI")->GetSprite("Pearl_3");
    h.engine.bus().publish(Event_UnlockSuccess{picture});
    auto* panel = h.engine.panels().get<UIUnlockSuccessPanel>(UIUnlockSuccessPanel::kName);
    ASSERT_TRUE(panel);
    EXPECT_EQ(testing::SpriteName(panel->find<Image>("Img_Unlock")), "Pearl_3");
    // Just short of the 3 s hold, so the notice must still be fully opaque.
    h.advance(2.9);
    ASSERT_TRUE(h.engine.panels().get(UIUnlockSuccessPanel::kName));
    EXPECT_FLOAT_EQ(panel->root()->getComponent<CanvasGroup>()->alpha, 1.0f);
    // Now 3.5 s in, halfway through the fade: an even fade would give about 0.5, and the 0.8 limit
    // leaves room for another curve.
    h.advance(0.6);
    EXPECT_LT(panel->root()->getComponent<CanvasGroup>()->alpha, 0.8f);
    // At 4.1 s the 3 s hold and 1 s fade are both over, so the panel is looked up by name again
    // instead of through the old pointer.
    h.advance(0.6);
    EXPECT_FALSE(h.engine.panels().get(UIUnlockSuccessPanel::kName));
}

}  // namespace
}  // namespace atelier
