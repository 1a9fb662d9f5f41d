#include "app/Module_DataActing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/events/FeedbackEvents.h"
#include "shared/events/GameFlowEvents.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

using testing::GameHarness;

int storedInt(const IKeyValueStore& store, const char* key) {
    return std::get<std::int32_t>(*store.get(key));
}

// The real first scene on a save, driven through the messages the screens publish.
struct Accounting {
    explicit Accounting(MemoryKeyValueStore& store) : h({}, 1, &store), s(nullptr) {
        h.start();
        s = h.game->initScene();
        // What a service subscribed after the accounting (the stage) sees, and when the analysis comes.
        h.engine.bus().subscribe<Event_GameStateChange>([this](const Event_GameStateChange& m) {
            if (m._GameStateChange == GameStateChange::NextLevelPart1) seen.push_back("next " + counters());
        }) | addTo(probes);
        h.engine.bus().subscribe<Event_AnalyseLevel>([this](const Event_AnalyseLevel&) {
            seen.push_back("analyse " + counters());
        }) | addTo(probes);
    }

    std::string counters() const {
        return "L" + std::to_string(s->dataSave->Level.value()) + " S" +
               std::to_string(s->dataSave->ShowLevel.value()) + " V" +
               std::to_string(s->dataSave->VipLevel.value()) + (s->dataInGame->IsVip.value() ? " vip" : "");
    }
    // The success screen's Claim and the last screen of the chain: the coins, the VIP judgement, the
    // VIP flag lowered after a VIP level, then NextLevelPart1.
    void finishLevel() {
        const bool vipLevel = s->levelFacade->m_IsVipLevel();
        const int coins = (10 * s->dataSave->Level.value() + 120) * (vipLevel ? 2 : 1);
        s->dataInGame->JudgeVip();
        h.engine.bus().publish(Event_CollectCoin{coins, std::nullopt});
        if (vipLevel) s->dataInGame->IsVip = false;
        h.engine.bus().publish(Event_GameStateChange{GameStateChange::NextLevelPart1});
    }
    // The start screen's decline, then the stage's message once the VIP model has gone.
    void declineVip() { h.engine.bus().publish(Event_RemoveVipDataChange{}); }

    GameHarness h;
    InitSceneServices* s;
    std::vector<std::string> seen;
    CompositeDisposable probes;
};

// A save at the start of `level` (shown as the same number), the unlock progress at `percent`.
MemoryKeyValueStore saveAt(int level, int percent) {
    MemoryKeyValueStore store;
    store.setInt("Level", level);
    store.setInt("ShowLevel", level);
    store.setInt("NowUnlockPercent", percent);
    return store;
}

TEST(Module_DataActing, CoinsGainedAreAddedAsTheyCome) {
    MemoryKeyValueStore store;
    Accounting a(store);
    EXPECT_EQ(a.s->dataSave->Coin.value(), 100);
    a.h.engine.bus().publish(Event_CollectCoin{100, std::nullopt});
    a.h.engine.bus().publish(Event_CollectCoin{50, glm::vec3(1, 2, 3)});
    EXPECT_EQ(a.s->dataSave->Coin.value(), 250);
    EXPECT_EQ(storedInt(store, "Coin"), 250);

    // A damaged save near the limit stays at the limit instead of wrapping round to a debt.
    a.s->dataSave->Coin = 2147483600;
    a.h.engine.bus().publish(Event_CollectCoin{100, std::nullopt});
    EXPECT_EQ(a.s->dataSave->Coin.value(), 2147483647);

    // Other game states leave the counters alone.
    for (GameStateChange state :
         {GameStateChange::Start, GameStateChange::Success, GameStateChange::NextLevelPart2})
        a.h.engine.bus().publish(Event_GameStateChange{state});
    EXPECT_EQ(a.s->dataSave->Level.value(), 1);
    EXPECT_TRUE(a.seen.empty());
}

TEST(Module_DataActing, AVipCyclePlayedThenAVipCycleDeclined) {
    MemoryKeyValueStore store = saveAt(5, 50);
    Accounting a(store);
    Module_DataSave& save = *a.s->dataSave;

    // Level 5 is finished and the VIP level is offered: the VIP counter moves on and the analysis sees
    // it, the running counters stay, the store already holds the level after the VIP level.
    a.finishLevel();
    EXPECT_EQ(save.Coin.value(), 100 + 170);
    EXPECT_EQ(save.Level.value(), 5);
    EXPECT_EQ(save.ShowLevel.value(), 5);
    EXPECT_EQ(storedInt(store, "Level"), 6);
    EXPECT_EQ(storedInt(store, "VipLevel"), 1);
    EXPECT_EQ(save.M_NowUnlockPercent.value(), 50) << "no growth for the level that offers a VIP level";

    // The VIP level is played: twice the coins, and the crediting takes the regular path.
    a.finishLevel();
    EXPECT_EQ(save.Coin.value(), 100 + 170 + 340);
    EXPECT_EQ(save.Level.value(), 6);
    EXPECT_EQ(save.ShowLevel.value(), 6);
    EXPECT_EQ(storedInt(store, "Level"), 6);
    EXPECT_EQ(save.M_NowUnlockPercent.value(), 75);
    EXPECT_FALSE(a.s->dataInGame->IsVip.value());

    for (int level = 6; level <= 10; ++level) a.finishLevel();
    EXPECT_EQ(a.counters(), "L10 S10 V2 vip");
    EXPECT_EQ(storedInt(store, "Level"), 11);

    // The VIP level after level 10 is declined: the counter moves past it, the shown number stays.
    a.declineVip();
    EXPECT_EQ(a.counters(), "L11 S10 V2");
    EXPECT_EQ(storedInt(store, "Level"), 11);
    EXPECT_EQ(storedInt(store, "ShowLevel"), 10);
    a.finishLevel();
    EXPECT_EQ(a.counters(), "L12 S11 V2");

    // Each crediting ends with the analysis, after the counters are final; a service subscribed after
    // the accounting already sees them.
    EXPECT_EQ(a.seen, (std::vector<std::string>{
                          "analyse L5 S5 V1 vip", "next L5 S5 V1 vip",      // level 5, VIP offered
                          "analyse L6 S6 V1", "next L6 S6 V1",              // the VIP level
                          "analyse L7 S7 V1", "next L7 S7 V1",              // levels 6 to 9
                          "analyse L8 S8 V1", "next L8 S8 V1",              //
                          "analyse L9 S9 V1", "next L9 S9 V1",              //
                          "analyse L10 S10 V1", "next L10 S10 V1",          //
                          "analyse L10 S10 V2 vip", "next L10 S10 V2 vip",  // level 10, VIP offered
                          "analyse L11 S10 V2",                             // declined
                          "analyse L12 S11 V2", "next L12 S11 V2",          // level 11
                      }));
}

TEST(Module_DataActing, ARunThatEndsWhileAVipLevelIsOfferedResumesAtTheNextRegularLevel) {
    MemoryKeyValueStore store;
    store.setInt("Level", 5);
    store.setInt("ShowLevel", 5);
    {
        Accounting a(store);
        a.finishLevel();
        EXPECT_EQ(a.counters(), "L5 S5 V1 vip");
    }
    Accounting again(store);
    EXPECT_EQ(again.counters(), "L6 S5 V1") << "the VIP level is gone; the shown number continues";
    EXPECT_EQ(again.s->levelFacade->NowLevelConfig(), again.s->levelFacade->M_LevelConfigUseLevel(6));
}

// What the store holds of a level's credit, as a restarted game would read it.
std::string storedCredit(const MemoryKeyValueStore& store) {
    return "L" + std::to_string(storedInt(store, "Level")) + " S" +
           std::to_string(storedInt(store, "ShowLevel")) + " C" + std::to_string(storedInt(store, "Coin")) +
           " U" + std::to_string(storedInt(store, "NowUnlockPercent"));
}

TEST(Module_DataActing, AFinishedLevelIsStoredInOneTransactionFromClaimToCrediting) {
    MemoryKeyValueStore store = saveAt(3, 50);
    Accounting a(store);
    Module_DataSave& save = *a.s->dataSave;
    const std::string before = storedCredit(store);
    EXPECT_EQ(before, "L3 S3 C100 U50");

    // The last step is done and Claim is pressed: the screens show the coins at once, the store keeps
    // the level unpaid until it is credited. A kill anywhere in here replays the level and pays it once.
    a.h.engine.bus().publish(Event_GameStateChange{GameStateChange::Success});
    a.h.engine.bus().publish(Event_CollectCoin{150, std::nullopt});
    EXPECT_EQ(save.Coin.value(), 250);
    EXPECT_EQ(storedCredit(store), before);
    // A reward screen between Claim and the crediting pays its own coins; they belong to the same credit.
    a.h.engine.bus().publish(Event_CollectCoin{40, glm::vec3(0, 1, 0)});
    EXPECT_EQ(storedCredit(store), before);

    const std::size_t transactions = store.transactionCount();
    a.h.engine.bus().publish(Event_GameStateChange{GameStateChange::NextLevelPart1});
    EXPECT_EQ(store.transactionCount(), transactions + 1) << "coins, counters and unlock progress together";
    EXPECT_EQ(storedCredit(store), "L4 S4 C290 U75");

    // Once credited, coins outside a level's credit are kept at once again.
    a.h.engine.bus().publish(Event_GameStateChange{GameStateChange::Start});
    a.h.engine.bus().publish(Event_CollectCoin{10, glm::vec3(0, 1, 0)});
    EXPECT_EQ(storedInt(store, "Coin"), 300);
}

TEST(Module_DataActing, ADeclinedVipLevelMovesTheCounterAndTheUnlockProgressTogether) {
    MemoryKeyValueStore store = saveAt(5, 50);
    Accounting a(store);
    a.h.engine.bus().publish(Event_GameStateChange{GameStateChange::Success});
    a.finishLevel();
    EXPECT_EQ(storedCredit(store), "L6 S5 C270 U50")
        << "the VIP offer pre-saves the next level with the coins";

    const std::size_t transactions = store.transactionCount();
    a.declineVip();
    EXPECT_EQ(store.transactionCount(), transactions + 1);
    EXPECT_EQ(storedCredit(store), "L6 S5 C270 U75");
}

TEST(Module_DataActing, CountersAtTheLargestSavedIntegerDoNotWrapRound) {
    MemoryKeyValueStore store;
    store.setInt("Level", 2147483647);
    store.setInt("ShowLevel", 2147483647);
    Accounting a(store);
    a.s->dataInGame->IsVip = false;
    a.h.engine.bus().publish(Event_GameStateChange{GameStateChange::NextLevelPart1});
    EXPECT_GT(a.s->dataSave->Level.value(), 0);
    EXPECT_GT(a.s->dataSave->ShowLevel.value(), 0);
}

}  // namespace
}  // namespace atelier
