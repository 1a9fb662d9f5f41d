// The unlock screen on the real game: opened after a full bar, the object taken through the simulated ad
// (flown into the store) or declined, the outcome saved when the screen closes, and the flow handed on.
#include "screens/UIUnlockPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/UnlockObjFacade.h"
#include "platform/ui/image.h"
#include "screens/stand_in_panels.h"
#include "screens_test_support.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/MetaEvents.h"

namespace atelier {
namespace {

using testing::Count;
using testing::GameHarness;
using testing::Services;

// Ads that are up and loaded within a moment and watched in one second.
AdProfile QuickAds(double closeAfter = -1.0) {
    AdProfile profile;
    profile.initSeconds = 0.05;
    profile.loadSeconds = 0.05;
    profile.watchSeconds = 1.0;
    profile.closeAfterSeconds = closeAfter;
    return profile;
}

struct UnlockScreen {
    UnlockScreen(AdProfile ads, int level = 1, int showLevel = 1, int queueIndex = 1) {
        for (const char* screen : {"UIDayRewardPanel", "UILotteryPanel"}) testing::registerStandIn(h, screen);
        h.memoryStore.setInt("Level", level);
        h.memoryStore.setInt("ShowLevel", showLevel);
        h.memoryStore.setInt("IndexOfUnlockObjWithProgressBar", queueIndex);
        h.game->SetAdProfile(ads);
        testing::bootToMainScene(h);
        h.engine.panels().close("UIStartPanel");
        id = Services(h).unlockObjFacade->M_GetNowUnlockObjsWithProgressBarId();
        h.engine.bus().publish(Event_UnlockObjScreen{});
        openedAt = h.engine.clock().time();
    }
    UIUnlockPanel* panel() { return h.engine.panels().get<UIUnlockPanel>(UIUnlockPanel::kName); }
    bool shown(const char* button) {
        h.frames(1);
        return h.buttonCentre(button).has_value() &&
               panel()->findObject(button)->transform().localScale().x > 0.5f;
    }
    // What the flow was handed on to, in order.
    std::vector<std::string> ledOn() const {
        std::vector<std::string> out;
        for (const auto& line : h.trace) {
            if (line.type == "Event_BigLevelEnd" || line.type == "Event_1Of3" ||
                line.type == "Event_UI_OpenStorePanel")
                out.push_back(line.type);
            if (line.type == "Event_GameStateChange" && line.t >= openedAt)
                out.push_back(line.field("_GameStateChange"));
        }
        return out;
    }
    char status() { return Services(h).dataSave->M_ListOfUnlockStatusWithProgressBar.value().at(0); }
    std::string tools() { return Services(h).dataSave->M_ListOfUnlockObjOfTools.value(); }

    GameHarness h;
    std::string id;
    double openedAt = 0.0;
};

// Watched to the end: the store shows the object, 2.4 s later the next level comes and the object is earned
// and filed with the tools.
TEST(UIUnlockPanel, AWatchedAdEarnsTheObjectOnceTheStoreHasShownIt) {
    UnlockScreen s(QuickAds());
    ASSERT_TRUE(s.panel());
    ASSERT_EQ(s.id, "4_2_1");
    EXPECT_TRUE(s.panel()->ShowsModel()) << "a tool turns as its model";
    s.h.advance(0.9);
    ASSERT_TRUE(s.h.tap("Btn_Get"));
    s.h.advance(1.5);  // the ad, on its own clock
    ASSERT_EQ(s.ledOn(), std::vector<std::string>{"Event_UI_OpenStorePanel"});
    EXPECT_EQ(s.h.find("Event_UI_OpenStorePanel")->fields["m_single"]["m_UnlockId"], "4_2_1");
    EXPECT_EQ(s.status(), '0') << "not saved before the store has shown it";
    s.h.advance(2.5);
    EXPECT_EQ(s.ledOn(), (std::vector<std::string>{"Event_UI_OpenStorePanel", "NextLevelPart1"}));
    EXPECT_FALSE(s.panel());
    EXPECT_EQ(s.status(), '1');
    EXPECT_EQ(s.tools(), "4_1_1+4_2_1");
    EXPECT_EQ(Services(s.h).dataSave->M_IndexOfUnlockObjWithProgressBar.value(), 2);
}

// Closing the ad early declines like Lose; no ad loaded leaves the screen up and Get can be pressed again;
// Lose shows only after 2.7 s.
TEST(UIUnlockPanel, AnAdClosedEarlyOrNotLoadedDoesNotEarnTheObject) {
    {
        UnlockScreen s(QuickAds(0.3));
        s.h.advance(0.9);
        ASSERT_TRUE(s.h.tap("Btn_Get"));
        s.h.advance(1.0);
        EXPECT_EQ(s.ledOn(), std::vector<std::string>{"NextLevelPart1"});
        EXPECT_FALSE(s.panel());
        EXPECT_EQ(s.status(), '0');
        EXPECT_EQ(s.tools(), "4_1_1");
        EXPECT_EQ(Services(s.h).dataSave->M_IndexOfUnlockObjWithProgressBar.value(), 2)
            << "declined: the next one";
    }
    {
        UnlockScreen s(testing::AdsNeverReady());
        s.h.advance(0.9);
        EXPECT_FALSE(s.shown("Btn_Lose"));
        ASSERT_TRUE(s.h.tap("Btn_Get"));
        ASSERT_TRUE(s.h.tap("Btn_Get"));
        EXPECT_EQ(Count(s.h, "Event_SDK_OpenRewardAd"), 2) << "Get works again after LoadFailed";
        EXPECT_TRUE(s.panel());
        s.h.advance(2.7 - (s.h.engine.clock().time() - s.openedAt) + 0.2);
        ASSERT_TRUE(s.shown("Btn_Lose"));
        ASSERT_TRUE(s.h.tap("Btn_Lose"));
        s.h.frames(2);
        EXPECT_EQ(s.ledOn(), std::vector<std::string>{"NextLevelPart1"});
        EXPECT_EQ(s.status(), '0');
    }
}

// Both ways lead on alike: the last small level of a big level to its reward, a one-of-three level to the
// lottery, else the next level. A paint colour shows its picture, not a model.
TEST(UIUnlockPanel, HandsOnToTheBigLevelRewardTheLotteryOrTheNextLevel) {
    struct Case {
        int level, showLevel;
        const char* next;
    };
    const Case cases[] = {{4, 4, "Event_BigLevelEnd"}, {8, 6, "Event_1Of3"}, {3, 3, "NextLevelPart1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        UnlockScreen s(testing::AdsNeverReady(), c.level, c.showLevel, 2);
        ASSERT_TRUE(s.panel());
        EXPECT_FALSE(s.panel()->ShowsModel());
        s.h.advance(3.0);
        ASSERT_TRUE(s.h.tap("Btn_Lose"));
        s.h.frames(2);
        EXPECT_EQ(s.ledOn(), std::vector<std::string>{c.next});
    }
}

// Every kind of object comes with its name plate, the tools' by their kind and the others' by their id: a
// dye, a pattern, a pearl (a shining one too) and a nail sticker as much as a spray can.
TEST(UIUnlockPanel, EveryObjectShowsItsNamePlate) {
    struct Case {
        int queueIndex;
        const char* id;
        const char* plate;
    };
    const Case cases[] = {{1, "4_2_1", "NewTools_2"}, {2, "5_3", "NewName_5_3"},     {3, "6_3", "NewName_6_3"},
                          {5, "7_3", "NewName_7_3"},  {19, "7_901", "NewName_7_901"}, {6, "8_4", "NewName_8_4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        UnlockScreen s(testing::AdsNeverReady(), 1, 1, c.queueIndex);
        ASSERT_TRUE(s.panel());
        ASSERT_EQ(s.id, c.id);
        s.h.advance(1.5);
        const Image* name = s.panel()->find<Image>("Img_Name");
        ASSERT_TRUE(name);
        EXPECT_TRUE(name->gameObject().activeInHierarchy());
        EXPECT_NEAR(name->transform().localScale().x, 1.0f, 1e-3f);
        EXPECT_EQ(testing::SpriteName(name), c.plate);
        ASSERT_TRUE(name->sprite);
        EXPECT_FALSE(name->sprite->empty()) << "the plate is drawn";
    }
}

// The road after level 1 on the trace: success, Claim, the unlock screen, Get with the ad watched, the
// store's show, and on to the next level, which then starts with the object earned.
TEST(UIUnlockPanel, LevelOneLeadsThroughTheUnlockAndTheStoreToTheNextLevel) {
    GameHarness h;
    h.game->SetAdProfile(QuickAds());
    testing::bootToMainScene(h);
    h.engine.panels().close("UIStartPanel");
    const double from = h.engine.clock().time();
    h.engine.bus().publish(Event_GameStateChange{GameStateChange::Success});
    ASSERT_TRUE(h.runUntil("@panel", "panel", "UISuccessPanel", 2.0));
    h.advance(2.9);
    ASSERT_TRUE(h.tap("Btn_Claim"));
    ASSERT_TRUE(h.runUntil("@panel", "panel", UIUnlockPanel::kName, 3.0));
    h.advance(0.9);
    ASSERT_TRUE(h.tap("Btn_Get"));
    ASSERT_TRUE(h.runUntil("Event_GameStateChange", "_GameStateChange", "NextLevelPart1", 10.0));
    h.advance(1.0);

    std::vector<std::string> road;
    for (const auto& line : h.trace) {
        if (line.t < from) continue;
        const std::string panel = line.field("panel");
        if (line.type == "@panel" && line.field("action") == "open" &&
            (panel == "UISuccessPanel" || panel == UIUnlockPanel::kName || panel == "UIStorePanel" ||
             panel == "UIRewardAdOverlay"))
            road.push_back(panel);
        if (line.type == "Event_CollectCoin" || line.type == "Event_UnlockObjScreen" ||
            line.type == "Event_SDK_OpenRewardAd" || line.type == "Event_UI_OpenStorePanel")
            road.push_back(line.type);
        if (line.type == "Event_GameStateChange") road.push_back(line.field("_GameStateChange"));
    }
    EXPECT_EQ(road, (std::vector<std::string>{"Success", "UISuccessPanel", "Event_CollectCoin",
                                              "Event_UnlockObjScreen", UIUnlockPanel::kName,
                                              "Event_SDK_OpenRewardAd", "UIRewardAdOverlay",
                                              "Event_UI_OpenStorePanel", "UIStorePanel", "NextLevelPart1"}));
    EXPECT_EQ(Services(h).dataSave->M_ListOfUnlockObjOfTools.value(), "4_1_1+4_2_1");
    EXPECT_FALSE(h.engine.panels().get("UIStorePanel"));
    EXPECT_FALSE(h.engine.panels().get(UIUnlockPanel::kName));
}

}  // namespace
}  // namespace atelier
