// The salesman's offer through the real UI flow and the simulated ad service, pressed with the finger: the
// decline link's delay, the reel that always stops on the prize, and the outcome in the save.
#include <gtest/gtest.h>

#include "meta/UnlockObjFacade.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/UIModelsTakeObjPanel.h"
#include "screens/reward_screens_support.h"
#include "shared/events/MetaEvents.h"

namespace atelier {
namespace {

using testing::RewardScreen;

constexpr const char* kOfferPanel = UIModelsTakeObjPanel::kName;

// The salesman stands and makes his offer (level 7, a models-take level).
struct SalesmanOffer : RewardScreen {
    explicit SalesmanOffer(const char* ads = "ready") : RewardScreen(7, ads) {
        prize = testing::Services(h).unlockObjFacade->M_GetNowUnlockObjsWithModelsTakeId();
        openedAt = h.engine.clock().time();
        h.engine.bus().publish(Event_ModelsTakePanel{});
        h.frames(1);
    }
    UIModelsTakeObjPanel* panel() const { return h.engine.panels().get<UIModelsTakeObjPanel>(kOfferPanel); }
    float itemY(int sibling) const {
        return panel()->findObject("ItemImage")->transform().child(static_cast<std::size_t>(sibling)).localPosition().y;
    }
    bool inputOn() const { return panel()->root()->getComponent<CanvasGroup>()->interactable; }
    std::string status() const { return savedString("ListOfUnlockStatusWithModelsTake"); }
    int salesmanOut() const { return testing::Count(h, "Event_SalesmanOut"); }
    // Presses Get, watches the ad and waits for the reel to stop.
    bool spinToTheEnd() {
        if (!h.tap("Btn_Get")) return false;
        watchAd();
        for (int i = 0; i < 10 * 60 && panel() && !panel()->Stopped(); ++i) h.frames(1);
        return panel() && panel()->Stopped();
    }

    std::string prize;
    double openedAt = 0.0;
};

TEST(UIModelsTakeObjPanel, OffersThePrizeWithTwoLookAlikesAndItsCategoryInTheTitle) {
    SalesmanOffer o;
    ASSERT_TRUE(o.panel());
    ASSERT_FALSE(o.prize.empty());
    const std::string title = o.panel()->find<Text>("Text_Title")->text;
    EXPECT_EQ(title, UIModelsTakeObjPanel::TitleOf(o.prize));
    for (int i = 1; i <= 3; ++i) {
        const Image* picture = o.panel()->find<Image>("Roulettist/Viewport/ItemImage/Item_" + std::to_string(i) + "/Img_Item");
        ASSERT_TRUE(picture && picture->sprite) << i;
        EXPECT_FALSE(picture->sprite->empty());
    }
    EXPECT_EQ(std::string(UIModelsTakeObjPanel::TitleOf("7_6")), "新珠子 ?");
    EXPECT_EQ(std::string(UIModelsTakeObjPanel::TitleOf("8_7")), "新贴纸 ?");
    EXPECT_EQ(std::string(UIModelsTakeObjPanel::TitleOf("5_7")), "新染料 ?");
    EXPECT_EQ(std::string(UIModelsTakeObjPanel::TitleOf("6_7")), "新模式 ?");
    EXPECT_EQ(std::string(UIModelsTakeObjPanel::TitleOf("4_4_2")), "新 ?");
}

// The decline link comes 2.2 s after the 0.3 s fade-in; declining records the object as declined (it stays
// in the queue for later) and sends the salesman away once.
TEST(UIModelsTakeObjPanel, DeclineComesLateAndSendsTheSalesmanAwayWithTheObjectDeclined) {
    SalesmanOffer o;
    o.h.advance(o.openedAt + 2.45 - o.h.engine.clock().time());
    EXPECT_FALSE(o.shown(kOfferPanel, "Btn_Lose"));
    o.h.advance(0.1);
    EXPECT_TRUE(o.shown(kOfferPanel, "Btn_Lose"));
    EXPECT_EQ(testing::SoundCount(o.h, UIModelsTakeObjPanel::kTickSound), 0) << "no ticks while it creeps";
    ASSERT_TRUE(o.h.tap("Btn_Lose"));
    EXPECT_EQ(o.salesmanOut(), 1);
    o.h.advance(0.5);
    EXPECT_FALSE(o.panel());
    EXPECT_EQ(o.salesmanOut(), 1);
    EXPECT_EQ(o.status().find('1'), std::string::npos);
    EXPECT_NE(testing::Services(o.h).unlockObjFacade->M_GetNowUnlockObjsWithModelsTakeId(), o.prize);
    EXPECT_TRUE(o.storeIds.empty());
}

// However long the spin lasts (a random time), the reel stops with the prize just entered the window; then
// the prize flies into the store and is taken, once.
TEST(UIModelsTakeObjPanel, TheReelAlwaysStopsOnThePrizeWhichIsThenTaken) {
    for (int start = 1; start <= 6; ++start) {
        SCOPED_TRACE(start);
        SalesmanOffer o;
        // Start the reel at different places: let it creep a different while first.
        o.h.advance(0.7 * static_cast<double>(start));
        ASSERT_TRUE(o.spinToTheEnd());
        EXPECT_EQ(o.panel()->NowChooseIndex(), 0);
        const float y = o.itemY(0);
        EXPECT_LT(y, 1.0f);
        EXPECT_GT(y, -20.0f) << "it has only just entered";
        EXPECT_GT(testing::SoundCount(o.h, UIModelsTakeObjPanel::kTickSound), 3);
        o.h.advance(0.8);
        EXPECT_EQ(o.storeIds, std::vector<std::string>{o.prize});
        EXPECT_EQ(o.salesmanOut(), 0) << "the store shows the prize first";
        o.h.advance(2.6);
        EXPECT_EQ(o.salesmanOut(), 1);
        o.h.advance(0.5);
        EXPECT_FALSE(o.panel());
        EXPECT_EQ(o.status().substr(0, 1), "1") << "the prize is taken";
    }
}

// While the reel spins the screen takes no presses, and Get looks it; the reel is seen only through the
// selection window, so the cards before and after the one in it never show around it.
TEST(UIModelsTakeObjPanel, WhileTheReelSpinsGetLooksOffAndOnlyTheWindowShowsTheReel) {
    SalesmanOffer o;
    o.h.advance(0.5);
    const Image* getFace = o.panel()->find<Image>("Btn_Get");
    ASSERT_TRUE(getFace);
    EXPECT_EQ(getFace->color, Color::white());
    ASSERT_TRUE(o.h.tap("Btn_Get"));
    o.watchAd();
    o.h.frames(5);
    ASSERT_TRUE(o.panel()->Lotterying());
    EXPECT_FALSE(o.inputOn());
    EXPECT_LT(getFace->color.g, 0.8f) << "greyed while it cannot be pressed";

    glm::vec3 mask[4], window[4];
    o.panel()->find<RectTransform>("Roulettist/Viewport")->getWorldCorners(mask);
    o.panel()->find<RectTransform>("Roulettist/Border/Img_Window")->getWorldCorners(window);
    EXPECT_GE(mask[0].x, window[0].x - 0.01f);
    EXPECT_GE(mask[0].y, window[0].y - 0.01f);
    EXPECT_LE(mask[2].x, window[2].x + 0.01f);
    EXPECT_LE(mask[2].y, window[2].y + 0.01f);
}

// A missing ad or one closed early leaves the offer as it was, with the finger working again.
TEST(UIModelsTakeObjPanel, AnAdThatFailsLeavesTheOfferAsItWas) {
    for (const char* ads : {"no-fill", "close-early", "fail-display"}) {
        SCOPED_TRACE(ads);
        SalesmanOffer o(ads);
        o.h.advance(0.5);
        ASSERT_TRUE(o.h.tap("Btn_Get"));
        o.watchAd();
        ASSERT_TRUE(o.panel());
        EXPECT_TRUE(o.inputOn());
        EXPECT_EQ(o.panel()->find<Image>("Btn_Get")->color, Color::white()) << "Get is lit again";
        EXPECT_FALSE(o.panel()->Lotterying());
        EXPECT_EQ(o.salesmanOut(), 0);
        o.h.advance(2.5);
        ASSERT_TRUE(o.h.tap("Btn_Lose"));
        EXPECT_EQ(o.salesmanOut(), 1);
    }
}

}  // namespace
}  // namespace atelier
