// The big-level reward through the real UI flow, the real ad service and the simulated mediation service,
// headless on the fixed clock, pressed with the finger. Set ATELIER_SCREENSHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include "platform/ads/ad_overlay_panel.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_mesh_graphic.h"
#include "screens/UIDayRewardPanel.h"
#include "screens/reward_screens_support.h"
#include "shared/Module_DataInGame.h"
#include "shared/events/MetaEvents.h"

namespace atelier {
namespace {

using testing::RewardScreen;

constexpr const char* kDayPanel = UIDayRewardPanel::kName;

// The reward of big level `day` on level `level`, shown and waited on until Get is offered.
struct DayRewardScreen : RewardScreen {
    DayRewardScreen(int level, int day, const char* ads = "ready") : RewardScreen(level, ads) {
        // The level has been played: the start screen is gone.
        h.engine.panels().close("UIStartPanel");
        openedAt = h.engine.clock().time();
        h.engine.bus().publish(Event_BigLevelEnd{day});
        h.advance(1.5);
        coinsBefore = coins();
    }
    double openedAt = 0.0;
    int coinsBefore = 0;
};

TEST(UIDayRewardPanel, ShowsTheDayAndItsBonusAndMarksTheFurnitureRoom) {
    for (const auto& [day, bonus] : {std::pair{1, 390}, std::pair{3, 450}, std::pair{10, 660}}) {
        SCOPED_TRACE(day);
        DayRewardScreen d(4 * day, day);
        ASSERT_TRUE(d.open(kDayPanel));
        auto* panel = d.h.engine.panels().get<UIDayRewardPanel>(kDayPanel);
        EXPECT_EQ(panel->find<Text>("Tex_Day")->text, "第 " + std::to_string(day) + " 天");
        EXPECT_EQ(panel->find<Text>("Tex_Coin")->text, std::to_string(bonus));
        EXPECT_EQ(UIDayRewardPanel::M_getCoinCount(day), bonus);
        EXPECT_TRUE(testing::Services(d.h).dataInGame->m_ShouldAutoOpenFurniturePanel);
        EXPECT_EQ(testing::SoundCount(d.h, UIDayRewardPanel::kOpenSound), 1);
    }
}

// The jar and its coins are built on the UI layer; the ready sign replaces the spinner once the ad is in.
TEST(UIDayRewardPanel, BuildsTheTurningJarAndItsCoinsOnTheScreen) {
    DayRewardScreen d(4, 1);
    auto* panel = d.h.engine.panels().get(kDayPanel);
    ASSERT_TRUE(panel);
    GameObject* jar = panel->findObject("CoinJar");
    ASSERT_TRUE(jar);
    ASSERT_EQ(jar->transform().childCount(), 1u);
    Transform& model = jar->transform().child(0);
    EXPECT_EQ(model.gameObject().name(), "CoinJar");
    EXPECT_FLOAT_EQ(model.localScale().x, 7000.0f);
    EXPECT_EQ(model.gameObject().layer(), 5);
    EXPECT_TRUE(model.gameObject().getComponentsInChildren<UIMeshGraphic>().size() == 1u);
    const Quaternion before = jar->transform().localRotation();
    d.h.frames(10);
    EXPECT_GT(glm::angle(glm::inverse(before) * jar->transform().localRotation()), glm::radians(9.0f))
        << "the jar turns a degree a frame";
    GameObject* coins = panel->findObject("Effect_Coin");
    ASSERT_TRUE(coins && coins->transform().childCount() == 1u);
    EXPECT_FLOAT_EQ(coins->transform().child(0).localScale().x, 500.0f);
    EXPECT_EQ(testing::SpriteName(panel->find<Image>("Img_AdsLoading")), UIDayRewardPanel::kAdReadySprite);

    HeadlessDisplay display{{720, 1280}};
    d.h.engine.setDisplay(&display);
    d.h.advance(2.0);
    testing::KeepScreenshot(testing::Shot(d.h, display), "day_reward.png");
}

TEST(UIDayRewardPanel, ContinueComesOnly27SecondsAfterTheScreenShows) {
    DayRewardScreen d(4, 1);
    const double shown = d.openedAt;
    d.h.advance(shown + 2.6 - d.h.engine.clock().time());
    EXPECT_TRUE(d.h.buttonCentre("Btn_Get"));
    EXPECT_FALSE(d.shown(kDayPanel, "Btn_Continue"));
    d.h.advance(0.3);
    EXPECT_TRUE(d.shown(kDayPanel, "Btn_Continue"));
}

// Each way off the screen: coins only for a watched ad, paid once; no ad leaves the screen waiting.
TEST(UIDayRewardPanel, PaysTheBonusOnlyForAWatchedAdAndGoesOnOnce) {
    struct Case {
        const char* ads;
        bool pressGet;
        int paid;
        bool goesOn;
    };
    const Case cases[] = {
        {"ready", true, 390, true},         // watched to the end
        {"close-early", true, 0, true},     // closed before the reward: on without coins
        {"fail-display", true, 0, true},    // shown but failed: as closed early
        {"no-fill", true, 0, false},        // no ad: the screen stays
        {"ready", false, 0, true},          // Continue
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ads) + (c.pressGet ? " get" : " continue"));
        DayRewardScreen d(4, 1, c.ads);
        d.h.advance(1.5);  // Continue is offered
        ASSERT_TRUE(d.h.tap(c.pressGet ? "Btn_Get" : "Btn_Continue"));
        d.watchAd();
        EXPECT_EQ(d.coins() - d.coinsBefore, c.paid);
        EXPECT_EQ(d.nextLevels(), c.goesOn ? 1 : 0);
        EXPECT_EQ(d.open(kDayPanel), !c.goesOn);
        if (c.goesOn) continue;
        // A missing ad leaves Get to be pressed again, and Continue still leads on.
        EXPECT_TRUE(d.h.tap("Btn_Get"));
        EXPECT_TRUE(d.open(kDayPanel));
        ASSERT_TRUE(d.h.tap("Btn_Continue"));
        d.h.frames(2);
        EXPECT_EQ(d.nextLevels(), 1);
        EXPECT_EQ(d.coins(), d.coinsBefore);
    }
}

// The rewarded ad plays over the screen and pays; Continue pressed twice in a row leads on once.
TEST(UIDayRewardPanel, TheAdCoversTheScreenAndContinueLeadsOnOnce) {
    DayRewardScreen d(4, 1);
    d.h.advance(1.5);
    ASSERT_TRUE(d.h.tap("Btn_Get"));
    ASSERT_TRUE(d.h.engine.panels().get(AdOverlayPanel::kName));
    d.watchAd();
    EXPECT_EQ(d.nextLevels(), 1);
    EXPECT_EQ(d.coins() - d.coinsBefore, 390);

    DayRewardScreen twice(4, 1);
    twice.h.advance(1.5);
    const auto at = twice.h.buttonCentre("Btn_Continue");
    ASSERT_TRUE(at);
    for (int i = 0; i < 2; ++i) {
        twice.h.press(*at);
        twice.h.frames(1);
        twice.h.release();
        twice.h.frames(1);
    }
    EXPECT_EQ(twice.nextLevels(), 1);
}

}  // namespace
}  // namespace atelier
