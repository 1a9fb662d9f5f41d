// The stage's framing seen through the real camera: the model's head and outfit stay clear of the screens'
// buttons, strips and cards, on the start screen and while a makeup level is played.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "screens/UIPlayingPanel.h"
#include "screens/UIStartPanel.h"
#include "screens_test_support.h"
#include "shared/Module_DataInGame.h"
#include "stand_in_panels.h"
#include "stage_probe.h"

namespace atelier {
namespace {

using testing::ElementOnScreen;
using testing::GameHarness;
using testing::HeadOnScreen;
using testing::OutfitOnScreen;
using testing::RunToPanel;
using testing::ScreenRect;
using testing::Services;

struct Element {
    const char* panel;
    const char* name;
};

void ExpectClear(GameHarness& h, const ScreenRect& body, const char* what, const std::vector<Element>& ui) {
    ASSERT_FALSE(body.empty()) << what;
    for (const Element& element : ui) {
        const ScreenRect rect = ElementOnScreen(h, element.panel, element.name);
        ASSERT_FALSE(rect.empty()) << element.name << " is not on the screen";
        EXPECT_FALSE(body.intersects(rect)) << what << " " << body << " is under " << element.name << " " << rect;
    }
}

const std::vector<Element> kStartScreenUi = {
    {UIStartPanel::kName, "Img_LevelBg"},   {UIStartPanel::kName, "Target"},
    {UIStartPanel::kName, "Btn_Settings"},  {UIStartPanel::kName, "Btn_Store"},
    {UIStartPanel::kName, "Btn_Furniture"}, {"UIPermanentPanel", "CoinGroup"},
};

struct StartScreenCase {
    bool vip;
    std::vector<const char*> buttons;
};

TEST(StageFraming, TheStartScreenLeavesHerHeadAndOutfitClear) {
    for (const StartScreenCase& c : {StartScreenCase{false, {"Btn_Start"}},
                                     StartScreenCase{true, {"Btn_VIP_Start", "Btn_VIP_Close"}}}) {
        SCOPED_TRACE(c.vip ? "VIP level" : "regular level");
        GameHarness h;
        h.game->SetAdProfile(testing::AdsNeverReady());
        // The store and the shop room, as later work will have them.
        testing::registerStandIn(h, "UIStorePanel");
        testing::registerStandIn(h, "UIFurniturePanel");
        ASSERT_TRUE(RunToPanel(h, UIStartPanel::kName));
        Services(h).dataInGame->IsVip = c.vip;
        ASSERT_TRUE(h.runUntil("Event_ShowStartButton"));
        h.advance(2.5);  // every button in place, the skip button of a VIP level too

        std::vector<Element> ui = kStartScreenUi;
        for (const char* button : c.buttons) ui.push_back({UIStartPanel::kName, button});
        ExpectClear(h, HeadOnScreen(h), "her head", ui);
        ExpectClear(h, OutfitOnScreen(h), "her outfit", ui);
    }
}

TEST(StageFraming, TheTargetCardStandsAboveHerHead) {
    GameHarness h;
    ASSERT_TRUE(RunToPanel(h, UIStartPanel::kName));
    ASSERT_TRUE(h.runUntil("Event_ShowStartButton"));
    h.advance(0.5);
    const ScreenRect head = HeadOnScreen(h);
    const ScreenRect card = ElementOnScreen(h, UIStartPanel::kName, "Target");
    EXPECT_GE(card.min.y, head.max.y) << "the card's tip is above the top of her hair";
    // It hangs from the point the start screen names, not pushed about to stay on the screen.
    const Vector3 named = Services(h).mainCamera->worldToScreenPoint({0.0f, UIStartPanel::kTargetWorldY, 0.0f});
    EXPECT_NEAR(card.min.y, named.y, 2.0f);
    EXPECT_NEAR((card.min.x + card.max.x) * 0.5f, named.x, 2.0f);
    EXPECT_LE(card.max.y, static_cast<float>(Screen::height())) << "and the whole card shows";
}

TEST(StageFraming, AMakeupLevelLeavesHerHeadClearOfThePlayingScreen) {
    GameHarness h({}, 1, nullptr, std::filesystem::path(ATELIER_TEST_DATA_DIR) / "makeup_only");
    ASSERT_TRUE(RunToPanel(h, UIStartPanel::kName));
    ASSERT_TRUE(h.runUntil("Event_ShowStartButton"));
    h.advance(0.5);
    ASSERT_TRUE(h.tap("Btn_Start"));
    h.advance(3.5);  // the step is up and the order card has flown to its corner
    const std::vector<Element> ui = {{UIPlayingPanel::kName, "TitleBg"},
                                     {UIPlayingPanel::kName, "OrderFrame"},
                                     {UIPlayingPanel::kName, "ChooseGroup"}};
    ExpectClear(h, HeadOnScreen(h), "her head", ui);
}

}  // namespace
}  // namespace atelier
