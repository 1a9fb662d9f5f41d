/*
 * Steps scene loads by hand with update() to pin down when an operation completes and when its
 * activation callback runs.
 */
#include "platform/scene_loading/scene_loader.h"

#include <gtest/gtest.h>

namespace atelier {
namespace {

TEST(SceneLoader, HeldActivationStopsAtNinetyPercentUntilAllowed) {
    SceneLoader loader;
    int activations = 0;
    loader.registerScene(
        1, "MainScene", [&] { ++activations; }, 10);
    auto op = loader.loadAdditiveAsync(1);
    op->allowSceneActivation = false;
    // More updates do not help: progress waits at 0.9 while activation is held.
    for (int i = 0; i < 50; ++i) loader.update();
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(activations, 0);
    // Setting the flag alone finishes nothing; the next update completes the load and runs the
    // callback once.
    op->allowSceneActivation = true;
    loader.update();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(loader.setActiveScene(1));
    EXPECT_EQ(loader.activeScene(), 1);
}

TEST(SceneLoader, UnknownSceneNeverCompletesAndCannotBeActive) {
    SceneLoader loader;
    auto op = loader.loadAdditiveAsync(7);
    for (int i = 0; i < 100; ++i) loader.update();
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(loader.setActiveScene(7));
}

}  // namespace
}  // namespace atelier
