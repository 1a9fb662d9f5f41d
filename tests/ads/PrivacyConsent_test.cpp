// The settings screen's privacy button through the ads service and the simulated service's dialogue.
#include <gtest/gtest.h>

#include "platform/ads/consent_dialog_panel.h"
#include "platform/headless/headless_display.h"
#include "screens/UISettingsPanel.h"
#include "screens/screens_test_support.h"
#include "screens/stand_in_panels.h"
#include "shared/events/MetaEvents.h"

namespace atelier {
namespace {

using testing::GameHarness;
using testing::Services;

TEST(PrivacyConsent, SettingsButtonOpensTheDialogueAndTheAnswerIsKept) {
    // Each answer gets a newly built game, so the consent given in the first round cannot carry
    // over into the second.
    for (const bool agree : {true, false}) {
        SCOPED_TRACE(agree ? "agreed" : "declined");
        GameHarness h;
        HeadlessDisplay display({720, 1280});
        h.engine.setDisplay(&display);
        testing::bootToMainScene(h);
        h.engine.bus().publish(Event_UI_OpenSettingsPanel{});
        // Gives the settings panel half a second of frames to open before its button is looked up
        // and tapped.
        h.advance(0.5);
        auto* settings = h.engine.panels().get<UISettingsPanel>(UISettingsPanel::kName);
        ASSERT_TRUE(settings);
        ASSERT_TRUE(settings->Btn_Policy()->gameObject().activeInHierarchy()) << "consent rules apply";
        ASSERT_TRUE(h.tap("Btn_Policy"));
        ASSERT_TRUE(h.engine.panels().get(ConsentDialogPanel::kName));
        testing::KeepScreenshot(testing::Shot(h, display), "privacy_consent_dialog.png");
        ASSERT_TRUE(h.tap(agree ? "Btn_Agree" : "Btn_Decline"));
        // The dialogue is looked for two frames after the tap, which leaves time for it to close.
        h.frames(2);
        EXPECT_FALSE(h.engine.panels().get(ConsentDialogPanel::kName));
        // Compared as an optional: declining must be stored as false, which differs from an empty
        // value, where no answer was recorded.
        EXPECT_EQ(Services(h).mediation->consentGiven(), std::optional<bool>(agree));
        EXPECT_TRUE(h.engine.panels().get(UISettingsPanel::kName)) << "back on the settings screen";
    }
}

}  // namespace
}  // namespace atelier
