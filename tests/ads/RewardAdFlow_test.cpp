// The start screen's VIP button through the real ad service and the simulated mediation service, headless:
// the loading sign, the ad over the screens, the reward. Set ATELIER_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include "platform/ads/ad_overlay_panel.h"
#include "platform/headless/headless_display.h"
#include "platform/scene/transform.h"
#include "screens/UIStartPanel.h"
#include "screens/screens_test_support.h"
#include "shared/events/GameFlowEvents.h"

namespace atelier {
namespace {

using testing::GameHarness;
using testing::KeepScreenshot;
using testing::PixelAt;
using testing::RunToPanel;
using testing::Services;
using testing::Shot;
using testing::SpriteName;

// The start screen of a VIP level, its buttons in, on a game whose ads behave as `profile` says.
struct VipAdOffer {
    explicit VipAdOffer(AdProfile profile) {
        h.game->SetAdProfile(profile);
        h.memoryStore.setInt("Level", 5);
        h.memoryStore.setInt("ShowLevel", 5);
        h.engine.setDisplay(&display);
        panel = RunToPanel(h, UIStartPanel::kName);
        Services(h).dataInGame->IsVip = true;
        h.runUntil("Event_ShowStartButton");
        h.advance(0.5);
    }
    Image* sign() const { return panel->find<Image>("Img_AdsLoading"); }
    bool started() const { return h.find("Event_GameStateChange", "_GameStateChange", "Start") != nullptr; }

    GameHarness h;
    HeadlessDisplay display{{720, 1280}};
    UIPanel* panel = nullptr;
};

TEST(RewardAdFlow, VipButtonPlaysTheAdOverTheScreenAndStartsTheVipLevel) {
    VipAdOffer v(*AdProfileNamed("ready"));
    ASSERT_TRUE(v.panel);
    EXPECT_EQ(SpriteName(v.sign()), "AdLoaded_1") << "the ad is loaded: the spinner has stopped";
    KeepScreenshot(Shot(v.h, v.display), "vip_offer_ad_ready.png");
    ASSERT_TRUE(v.h.tap("Btn_VIP_Start"));
    ASSERT_TRUE(v.h.engine.panels().get(AdOverlayPanel::kName));
    v.h.frames(60);
    const auto shot = Shot(v.h, v.display);
    KeepScreenshot(shot, "reward_ad_overlay.png");
    const Color corner = PixelAt(shot, {20, 640});
    EXPECT_LT(corner.r, 0.2f) << "the ad covers the whole screen";
    EXPECT_FALSE(v.started());
    v.h.frames(5 * 60);
    EXPECT_FALSE(v.h.engine.panels().get(AdOverlayPanel::kName));
    EXPECT_TRUE(v.started()) << "the reward enters the VIP level";
    EXPECT_TRUE(Services(v.h).dataInGame->IsVip.value());
    EXPECT_TRUE(v.h.find("Event_SDK_MissionCustom", "_Name", "RewardAdSuccess"));
}

TEST(RewardAdFlow, ClosingTheAdEarlyLeavesTheVipLevel) {
    VipAdOffer v(*AdProfileNamed("ready"));
    ASSERT_TRUE(v.h.tap("Btn_VIP_Start"));
    v.h.frames(30);
    ASSERT_TRUE(v.h.tap("Btn_AdClose"));
    EXPECT_FALSE(v.h.engine.panels().get(AdOverlayPanel::kName));
    EXPECT_FALSE(Services(v.h).dataInGame->IsVip.value());
    EXPECT_FALSE(v.started());
    EXPECT_FALSE(v.h.find("Event_SDK_MissionCustom", "_Name", "RewardAdSuccess"));
}

// A slow service: the sign turns until the ad has loaded, then stands as the ready sign.
TEST(RewardAdFlow, SpinnerTurnsUntilTheSlowAdHasLoaded) {
    VipAdOffer v(*AdProfileNamed("slow"));
    ASSERT_TRUE(v.panel);
    EXPECT_EQ(SpriteName(v.sign()), "AdsLoading");
    v.h.advance(12.0);
    EXPECT_EQ(SpriteName(v.sign()), "AdLoaded_1");
    EXPECT_NEAR(v.sign()->transform().localEulerAngles().z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace atelier
