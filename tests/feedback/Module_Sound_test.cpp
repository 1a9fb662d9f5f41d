/*
 * Checks that the saved sound switch governs the audio service, both from boot and when changed in
 * play. The tests set the switch through the store or the save data, then look at the returned
 * handles and the "@sound" trace lines. A refused sound yields a handle without a source and no
 * trace line.
 */
#include "feedback/Module_Sound.h"

#include <gtest/gtest.h>

#include "../support/game_harness.h"

namespace atelier {
namespace {

using testing::GameHarness;

TEST(Module_SoundTest, TheSavedSwitchAppliesFromTheStart) {
    GameHarness game;
    // Stored before start(), so the value is already there when the game boots.
    game.memoryStore.setInt("SoundOn", 0);
    game.start();
    game.frames(1);
    EXPECT_FALSE(game.engine.audio().soundOn());
    EXPECT_FALSE(game.engine.audio().play("按钮_AudNor").hasSource());
    EXPECT_EQ(game.find("@sound"), nullptr);

    game.game->initScene()->dataSave->SoundOn = true;  // the settings screen's toggle
    EXPECT_TRUE(game.engine.audio().soundOn());
    EXPECT_TRUE(game.engine.audio().play("按钮_AudNor").hasSource());
    EXPECT_NE(game.find("@sound", "clip", "按钮_AudNor"), nullptr);
}

TEST(Module_SoundTest, SwitchingOffStopsWhatPlaysLoopingStepSoundsIncluded) {
    GameHarness game;
    game.start();
    game.frames(1);
    AudioService& audio = game.engine.audio();
    SoundHandle spray = audio.play("喷_AudBb", true);
    SoundHandle music = audio.playMusic("背景_AudBb", 0.5f);
    // Both sounds must be seen playing first, or their missing sources below would prove nothing
    // about the switch.
    game.frames(30);
    ASSERT_TRUE(spray.isPlaying());
    ASSERT_TRUE(music.isPlaying());

    game.game->initScene()->dataSave->SoundOn = false;
    EXPECT_FALSE(spray.hasSource());
    EXPECT_FALSE(music.hasSource());
    EXPECT_EQ(game.engine.recordedAudio().playingCount(), 0u);
    spray.destroySource();  // the step lets go of its sound later: harmless
    // The earlier sounds have left their lines in the trace, so the count is compared instead of
    // expecting none.
    const std::size_t traced = game.all("@sound").size();
    EXPECT_FALSE(audio.play("关卡完成_AudNor").hasSource());
    game.frames(10);
    EXPECT_EQ(game.all("@sound").size(), traced) << "nothing plays while sound is off";
    EXPECT_EQ(game.store.get("SoundOn"), std::optional<StoredValue>(0)) << "the switch is saved";
}

}  // namespace
}  // namespace atelier
