// The step kinds as the game registers them: what can be built can be started, played by the bot and shown,
// and a kind registered twice keeps its last parts.
#include "steps/StepKinds.h"

#include <gtest/gtest.h>

#include "app/MainSceneInstaller.h"
#include "level/StepTable.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

using testing::GameHarness;

TEST(StepKinds, EveryKindTheGameCanBuildCanAlsoBeStartedAndPlayedByTheBot) {
    GameHarness h;
    h.start();
    ASSERT_TRUE(h.runUntil("Event_AnalyseLevel"));
    const MainSceneServices& main = *h.game->mainScene();
    const StepKinds& kinds = *h.game->initScene()->stepKinds;
    int buildable = 0;
    for (const StepRow& row : StepTable::Rows()) {
        const bool built = main.stepConstructions->Of(row.kind) != nullptr;
        if (!built) continue;
        ++buildable;
        EXPECT_NE(row.code, 0) << enumName(row.kind) << " is built but no step list can name it";
        EXPECT_TRUE(main.stateFactory->CanCreate(row.kind))
            << enumName(row.kind) << " is built but never starts";
        EXPECT_NE(kinds.BotOf(row.kind), nullptr) << "the bot cannot play " << row.name;
    }
    EXPECT_GE(buildable, 1);
    // The step machine's own states start without a step list.
    for (PlayProcessStates state :
         {kStartKind, kChangingKind, PlayProcessStates::End, PlayProcessStates::Show})
        EXPECT_TRUE(main.stateFactory->CanCreate(state)) << enumName(state);
    // Kinds without behaviour stay refused, whatever is registered.
    for (const StepRow& row : StepTable::Rows()) {
        if (!row.playable) {
            EXPECT_FALSE(main.stateFactory->CanCreate(row.kind)) << enumName(row.kind);
        }
    }
}

TEST(StepKinds, AKindRegisteredAgainReplacesItsEarlierParts) {
    struct Named : StepKind {
        explicit Named(const IStepBot* bot) : bot(bot) {}
        PlayProcessStates Kind() const override { return PlayProcessStates::Puzzle; }
        const IStepBot* Bot() const override { return bot; }
        const IStepBot* bot;
    };
    struct Idle : IStepBot {
        bool Play(IStepBotHand&) const override { return false; }
    };
    const Idle first, second;
    StepKinds kinds;
    EXPECT_EQ(kinds.Of(PlayProcessStates::Puzzle), nullptr);
    kinds.Add(std::make_unique<Named>(&first));
    kinds.Add(std::make_unique<Named>(&second));
    EXPECT_EQ(kinds.BotOf(PlayProcessStates::Puzzle), &second);
    EXPECT_EQ(kinds.ChoiceRowOf(PlayProcessStates::Puzzle), nullptr);
    EXPECT_EQ(kinds.BotOf(PlayProcessStates::Cut), nullptr);
}

}  // namespace
}  // namespace atelier
