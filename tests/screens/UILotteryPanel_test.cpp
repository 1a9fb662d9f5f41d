// The one-of-three lottery through the real UI flow and the simulated ad service, pressed with the finger:
// what each box holds, the close-once rule and the outcome in the save.
#include <gtest/gtest.h>

#include "meta/UnlockObjFacade.h"
#include "platform/ui/text.h"
#include "screens/GiftBoxButton.h"
#include "screens/UILotteryPanel.h"
#include "screens/reward_screens_support.h"
#include "shared/events/MetaEvents.h"

namespace atelier {
namespace {

using testing::RewardScreen;

constexpr const char* kLotteryPanel = UILotteryPanel::kName;

std::string giftBox(int n, const char* part) {
    return "ChooseButtonGroup/GiftBox_" + std::to_string(n) + "/" + part;
}

// The lottery on level 8 (n = 1: 300 coins, the object, 450 coins).
struct LotteryScreen : RewardScreen {
    explicit LotteryScreen(const char* ads = "ready", int level = 8) : RewardScreen(level, ads) {
        prize = testing::Services(h).unlockObjFacade->M_GetNowUnlockObjsWith1Of3Id();
        h.engine.bus().publish(Event_1Of3{});
        h.advance(0.5);
        coinsBefore = coins();
    }
    bool openBox(int n, const char* button) { return h.tap(giftBox(n, button)); }
    std::string coinText(int n) const {
        return h.engine.panels().get(kLotteryPanel)->find<Text>(giftBox(n, "ResultCoin/Tex_CoinNum"))->text;
    }
    std::string status() const { return savedString("ListOfUnlockStatusWith1Of3"); }

    std::string prize;
    int coinsBefore = 0;
};

TEST(UILotteryPanel, EveryBoxOpensForFreeFirstThenOnlyByAd) {
    LotteryScreen l;
    ASSERT_TRUE(l.open(kLotteryPanel));
    EXPECT_FALSE(l.shown(kLotteryPanel, "Btn_Close")) << "no way out before a box is open";
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(l.shown(kLotteryPanel, giftBox(n, "Btn_OpenFree").c_str()));
        EXPECT_FALSE(l.shown(kLotteryPanel, giftBox(n, "Btn_OpenAd").c_str()));
    }
    ASSERT_TRUE(l.openBox(2, "Btn_OpenFree"));
    EXPECT_TRUE(l.shown(kLotteryPanel, "Btn_Close"));
    EXPECT_TRUE(l.shown(kLotteryPanel, giftBox(2, "ResultCoin").c_str()));
    EXPECT_EQ(l.coinText(2), "300");
    for (int n : {1, 3}) {
        EXPECT_FALSE(l.shown(kLotteryPanel, giftBox(n, "Btn_OpenFree").c_str()));
        EXPECT_TRUE(l.shown(kLotteryPanel, giftBox(n, "Btn_OpenAd").c_str()));
    }
    l.h.advance(1.5);
    EXPECT_EQ(l.coins() - l.coinsBefore, 300);
}

// Whichever boxes the player picks, the first pays coins, the second holds the object, the third more coins;
// after the third the lottery closes by itself 2 s later, once, even with Continue pressed in between.
TEST(UILotteryPanel, TheObjectIsInTheSecondBoxAndTheThirdClosesTheLotteryOnce) {
    for (const std::array<int, 3> order : {std::array{1, 2, 3}, std::array{3, 1, 2}, std::array{2, 3, 1}}) {
        SCOPED_TRACE(order[0] * 100 + order[1] * 10 + order[2]);
        LotteryScreen l;
        ASSERT_FALSE(l.prize.empty());
        ASSERT_TRUE(l.openBox(order[0], "Btn_OpenFree"));
        l.h.advance(1.0);
        ASSERT_TRUE(l.openBox(order[1], "Btn_OpenAd"));
        l.watchAd();
        EXPECT_TRUE(l.shown(kLotteryPanel, giftBox(order[1], "Img_ResultObj").c_str()));
        EXPECT_FALSE(l.shown(kLotteryPanel, giftBox(order[1], "ResultCoin").c_str()));
        EXPECT_EQ(l.storeIds, std::vector<std::string>{l.prize}) << "the object flies into the store";
        EXPECT_TRUE(l.open(kLotteryPanel)) << "the lottery stays under the store";
        l.h.advance(3.0);
        ASSERT_TRUE(l.openBox(order[2], "Btn_OpenAd"));
        l.watchAd();
        EXPECT_EQ(l.coinText(order[2]), "450");
        EXPECT_EQ(l.nextLevels(), 0);
        l.h.advance(1.0);
        ASSERT_TRUE(l.h.tap("Btn_Close"));  // meets the automatic close
        l.h.advance(1.5);
        EXPECT_EQ(l.nextLevels(), 1);
        EXPECT_FALSE(l.open(kLotteryPanel));
        EXPECT_EQ(l.coins() - l.coinsBefore, 300 + 450);
        EXPECT_EQ(l.status().substr(0, 1), "1") << "the object is won, once";
        EXPECT_EQ(l.status().find('1', 1), std::string::npos);
    }
}

TEST(UILotteryPanel, ClosingAfterTheFreeBoxKeepsTheCoinsAndDeclinesTheObject) {
    LotteryScreen l;
    ASSERT_TRUE(l.openBox(1, "Btn_OpenFree"));
    l.h.advance(0.5);
    ASSERT_TRUE(l.h.tap("Btn_Close"));
    l.h.advance(2.5);
    EXPECT_EQ(l.nextLevels(), 1);
    EXPECT_FALSE(l.open(kLotteryPanel));
    EXPECT_EQ(l.coins() - l.coinsBefore, 300);
    EXPECT_EQ(l.status().find('1'), std::string::npos) << "nothing won";
    EXPECT_NE(testing::Services(l.h).unlockObjFacade->M_GetNowUnlockObjsWith1Of3Id(), l.prize)
        << "the queue moves on; the declined object comes round again later";
    EXPECT_TRUE(l.storeIds.empty());
}

// An ad that is missing or closed early leaves the box closed and the count as it was.
TEST(UILotteryPanel, AnAdThatFailsLeavesTheBoxClosed) {
    for (const char* ads : {"no-fill", "close-early", "fail-display"}) {
        SCOPED_TRACE(ads);
        LotteryScreen l(ads);
        ASSERT_TRUE(l.openBox(1, "Btn_OpenFree"));
        l.h.advance(1.0);
        ASSERT_TRUE(l.openBox(2, "Btn_OpenAd"));
        l.watchAd();
        auto* panel = l.h.engine.panels().get<UILotteryPanel>(kLotteryPanel);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->OpenBoxCount(), 1);
        EXPECT_TRUE(l.shown(kLotteryPanel, giftBox(2, "Btn_OpenAd").c_str()));
        EXPECT_TRUE(l.shown(kLotteryPanel, giftBox(2, "Img_BoxClose").c_str()));
        EXPECT_TRUE(l.storeIds.empty());
        EXPECT_EQ(l.nextLevels(), 0);
    }
}

// On level 13 (n = 2) the boxes pay 400 and 600.
TEST(UILotteryPanel, TheCoinsGrowWithTheLevel) {
    EXPECT_EQ(GiftBoxButton::FirstCoins(2), 400);
    EXPECT_EQ(GiftBoxButton::ThirdCoins(2), 600);
    LotteryScreen l("ready", 13);
    ASSERT_TRUE(l.openBox(3, "Btn_OpenFree"));
    EXPECT_EQ(l.coinText(3), "400");
}

}  // namespace
}  // namespace atelier
