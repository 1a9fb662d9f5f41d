// A fresh player's first ten levels, through the real first scene and the shipped object queues, with
// the screens' calls made the way the success, unlock, lottery and salesman screens make them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/events/FeedbackEvents.h"
#include "shared/events/GameFlowEvents.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

using testing::GameHarness;

TEST(UnlockProgress, AFreshPlayersFirstTenLevels) {
    GameHarness h;
    h.start();
    InitSceneServices& s = *h.game->initScene();
    UnlockObjFacade& unlocks = *s.unlockObjFacade;
    const Module_SpecialEvent& events = *s.specialEvent;
    EventBus& bus = h.engine.bus();
    auto next = [&] { bus.publish(Event_GameStateChange{GameStateChange::NextLevelPart1}); };
    const auto& bar = s.unlockObjConfigRead->M_ListOfSingleUnlockObjsWithProgressBar();
    const auto& lottery = s.unlockObjConfigRead->M_ListOfSingleUnlockObjsWith1Of3();
    const auto& salesman = s.unlockObjConfigRead->M_ListOfSingleUnlockObjsWithModelsTake();
    ASSERT_GE(bar.size(), 4u);

    std::vector<std::string> played;
    std::vector<std::string> earned;
    while (s.dataSave->ShowLevel.value() <= 10) {
        const bool vipLevel = s.levelFacade->m_IsVipLevel();
        std::string line = vipLevel ? "VIP" : std::to_string(s.dataSave->Level.value());
        // Success screen: the bar, then Claim (the VIP judgement and the coins), then 2 s later the next
        // screen, which asks for the bar once more.
        if (!vipLevel) {
            if (const auto info = unlocks.M_GetUnlockPercentInfo())
                line += " " + std::to_string(info->m_StartPercent) + "-" + std::to_string(info->m_EndPercent);
        }
        s.dataInGame->JudgeVip();
        bus.publish(Event_CollectCoin{10 * s.dataSave->Level.value() + 120, std::nullopt});
        const auto completed = vipLevel ? std::nullopt : unlocks.M_GetUnlockPercentInfo();
        if (vipLevel) {
            s.dataInGame->IsVip = false;
            next();
        } else if (completed && completed->m_EndPercent >= 100) {
            // The unlock screen: the player takes the object; it is recorded as the screen closes,
            // after the chain has moved on.
            EXPECT_EQ(completed->m_NormalImageName,
                      s.idConvertResName->M_GetSpriteName(completed->m_Id).first);
            next();
            unlocks.M_GetObjWithProgressBar();
            earned.push_back(completed->m_Id);
        } else if (events.M_1Of3()) {
            // The lottery: two boxes opened, so the object is won.
            line += " lottery";
            earned.push_back(unlocks.M_GetUnlockInfoWith1Of3()->m_Id);
            unlocks.M_GetObjWith1Of3();
            next();
        } else {
            next();
        }
        // The stage asks for the salesman once the counter has moved past the finished level.
        if (events.M_ModelsTake()) {
            line += " salesman";
            unlocks.M_LoseObjWithModelsTake();  // declined
        }
        played.push_back(line);
    }
    // The bar completes on levels 1, 2, 6 and 10 (on 10 although the VIP level it offers is judged
    // between the two looks at the bar); the VIP level shows none and pays into the regular crediting.
    EXPECT_EQ(played, (std::vector<std::string>{
                          "1 0-100",
                          "2 0-100",
                          "3 0-25",
                          "4 25-50",
                          "5 50-75",
                          "VIP",
                          "6 75-100 salesman",
                          "7 0-25",
                          "8 25-50 lottery",
                          "9 50-75",
                          "10 75-100",
                          "VIP",
                      }));
    EXPECT_EQ(earned, (std::vector<std::string>{bar.at(1).m_Id, bar.at(2).m_Id, bar.at(3).m_Id,
                                                lottery.at(1).m_Id, bar.at(4).m_Id}));
    EXPECT_EQ(s.dataSave->M_IndexOfUnlockObjWithProgressBar.value(), 5);
    EXPECT_EQ(s.dataSave->M_ListOfUnlockStatusWithProgressBar.value().substr(0, 5), "11110");
    EXPECT_EQ(s.dataSave->M_IndexOfUnlockObjWithModelsTake.value(), 2) << "the declined offer moved on";
    EXPECT_EQ(unlocks.M_GetNowUnlockObjsWithModelsTakeId(), salesman.at(2).m_Id);
    EXPECT_EQ(s.dataSave->M_IndexOfUnlockObjWith1Of3.value(), 2);
    EXPECT_EQ(s.dataSave->M_NowUnlockPercent.value(), 0) << "the VIP level after 10 left the completed bar";
    EXPECT_EQ(s.dataSave->Level.value(), 11);
}

}  // namespace
}  // namespace atelier
