/*
 * Checks how the services of the init scene and the main scene are set up and work together once
 * the game runs: the order they initialise in, the saved data they read, the step kinds that can
 * be made, and the way input and step changes reach them. Each test starts its own GameHarness.
 * The init scene's services can be read right after start(), while the main scene's are read only
 * once the trace shows the Start step. The order tests compare service pointers with the
 * lifecycle's whole list, so a service added to or moved in that order needs the same change here.
 */
#include <gtest/gtest.h>

#include "support/game_harness.h"

namespace atelier {
namespace {

using testing::GameHarness;

TEST(InitSceneInstaller, InitialisesGameManagerSceneChangeAndInitFirstThenBindingOrder) {
    GameHarness h;
    h.start();
    const InitSceneServices& s = *h.game->initScene();
    // The explicit orders first; every other service in binding order.
    const std::vector<IInitializable*> expected = {s.gameManager.get(),
                                                   s.sceneChange.get(),
                                                   s.init.get(),
                                                   s.dataSave.get(),
                                                   s.atlasLoader.get(),
                                                   s.sdkInit.get(),
                                                   s.vibration.get(),
                                                   s.gameConfigRead.get(),
                                                   s.unlockObjConfigRead.get(),
                                                   s.furnitureConfigRead.get(),
                                                   s.uiActing.get(),
                                                   s.dataActing.get(),
                                                   s.unlockObjFacade.get(),
                                                   s.furnitureInitialization.get(),
                                                   s.furnitureFacade.get(),
                                                   s.sound.get(),
                                                   s.levelShowIndex.get(),
                                                   s.ads.get(),
                                                   s.sdkMax.get()};
    // The vectors must match in length as well as order, so a service that is initialised but not
    // listed fails the test too.
    EXPECT_EQ(s.lifecycle.initializationOrder(), expected);
}

TEST(InitSceneInstaller, SavedDataIsLoadedFromTheGivenStoreAndJudgesVipLevels) {
    // Declared before the harness, which gets its address, so the store is destroyed after the
    // game that uses it.
    MemoryKeyValueStore store;
    store.setInt("Level", 10);
    store.setInt("Coin", 42);
    GameHarness h({}, 1, &store);
    h.start();
    const InitSceneServices& s = *h.game->initScene();
    EXPECT_EQ(s.dataSave->Coin.value(), 42);
    // Every key is in the store after the first scene has initialised.
    EXPECT_TRUE(store.has("ListOfUnlockObjOfNailTexture"));
    // JudgeVip sets the flag from the saved level, 10 being a VIP level and 11 not. It is called
    // again after Level changes, so that the flag is judged for the new level.
    s.dataInGame->JudgeVip();
    EXPECT_TRUE(s.dataInGame->IsVip.value());
    s.dataSave->Level = 11;
    s.dataInGame->JudgeVip();
    EXPECT_FALSE(s.dataInGame->IsVip.value());
    // The harness's own store is untouched when one is passed.
    EXPECT_EQ(h.memoryStore.size(), 0u);
}

TEST(MainSceneInstaller, ControllerEntersStartAndInputRefreshesBeforeTheStepUpdates) {
    GameHarness h;
    h.start();
    // The main scene's services are fetched only after this, when the controller has entered its
    // first step.
    ASSERT_TRUE(h.runUntil("@step", "state", "Start"));
    MainSceneServices& s = *h.game->mainScene();
    // The controller has to come before stageActing: it enters Start, and stageActing then moves
    // it on to Changing. The other way round, Start would be the later step.
    const std::vector<IInitializable*> expected = {
        s.virtualCamera.get(), s.modelFacade.get(), s.modelCreate.get(),      s.levelManager.get(),
        s.levelCreate.get(),   s.roomCreate.get(),  s.stage.roomFacade.get(), s.furnitureCreate.get(),
        s.controller.get(),    s.stageActing.get(), s.effect.get(),           s.furnitureCameraWalk.get(),
        s.gameSceneInit.get()};
    EXPECT_EQ(s.lifecycle.initializationOrder(), expected);
    EXPECT_EQ(s.lifecycle.initializationOrder().back(), s.gameSceneInit.get())
        << "the main scene's last service";
    // The stage director, right after, hears the step counter's 0 and puts the play process in Changing.
    const auto steps = h.all("@step");
    // Exactly two steps so far, both in one frame: Start is entered and left again before a
    // further frame runs.
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1]->field("state"), "Changing");
    EXPECT_EQ(steps[1]->frame, steps[0]->frame);
    EXPECT_EQ(s.controller->CurrentKind(), PlayProcessStates::Changing);

    // Every kind the game plays so far can be made; Decal, PaintWithMask and Band are refused.
    for (auto kind : {PlayProcessStates::Start, PlayProcessStates::End, PlayProcessStates::Changing,
                      PlayProcessStates::Show, PlayProcessStates::Pendant})
        EXPECT_TRUE(s.stateFactory->CanCreate(kind)) << enumName(kind);
    for (auto kind : {PlayProcessStates::Decal, PlayProcessStates::PaintWithMask, PlayProcessStates::Band})
        EXPECT_FALSE(s.stateFactory->CanCreate(kind)) << enumName(kind);

    // A press reaches the input state in the same frame, before the current step's update.
    h.press({360, 640});
    // A single frame has to be enough; a second one would hide input that arrives a frame late.
    h.frames(1);
    EXPECT_TRUE(s.inputState->HandleEnter.value());
    // The screen point arrives unscaled, with 0 as its z.
    EXPECT_EQ(s.inputState->MousePosition.value(), glm::vec3(360, 640, 0));
}

// The controller belongs to the main scene and the level facade to the init scene, so this checks
// a link between the two. The steps are changed directly, without playing up to them.
TEST(MainSceneInstaller, ShowAndPendantTellTheLevelWhichKindIsCurrent) {
    GameHarness h;
    h.start();
    ASSERT_TRUE(h.runUntil("@step", "state", "Start"));
    MainSceneServices& s = *h.game->mainScene();
    LevelFacade& level = *h.game->initScene()->levelFacade;
    s.controller->ChangeState(PlayProcessStates::Show);
    // Read without running a frame: entering the step must itself write the kind to the level.
    EXPECT_EQ(level.NowPlayProcessState, PlayProcessStates::Show);
    s.controller->ChangeState(PlayProcessStates::Pendant);
    EXPECT_EQ(level.NowPlayProcessState, PlayProcessStates::Pendant);
    s.controller->ChangeState(PlayProcessStates::Changing);
    EXPECT_EQ(level.NowPlayProcessState, PlayProcessStates::Pendant) << "transition steps leave it alone";
    h.press({100, 100});
    h.frames(3);  // dragging with no pendant set does nothing harmful
}

}  // namespace
}  // namespace atelier
