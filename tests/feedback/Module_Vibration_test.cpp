/*
 * Checks the path of a vibration request from the event bus to the device, with the saved switch
 * as the gate between. The tests publish requests and read the outcome twice, from the "@haptic"
 * trace lines and from the recorded device.
 */
#include "feedback/Module_Vibration.h"

#include <gtest/gtest.h>

#include "../support/game_harness.h"
#include "shared/events/FeedbackEvents.h"

namespace atelier {
namespace {

using testing::GameHarness;

TEST(Module_VibrationTest, EveryRequestReachesTheDeviceWhileVibrationIsOn) {
    GameHarness game;
    game.start();
    game.frames(1);
    for (HapticTypes type :
         {HapticTypes::Selection, HapticTypes::Success, HapticTypes::Warning, HapticTypes::Failure,
          HapticTypes::LightImpact, HapticTypes::MediumImpact, HapticTypes::HeavyImpact})
        game.engine.bus().publish(Event_PlayVibration{type});
    // Lines come in the order of publishing, so index 4 is the fifth type, LightImpact. The size
    // is asserted first because the indexing below relies on it.
    const auto lines = game.all("@haptic");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0]->field("kind"), "Selection");
    EXPECT_EQ(lines[4]->field("kind"), "LightImpact");
    EXPECT_EQ(lines[6]->field("kind"), "HeavyImpact");
    EXPECT_EQ(game.engine.recordedHaptics().requests().size(), 7u);
    // The request itself is on the trace too, ahead of what reached the device.
    EXPECT_NE(game.find("Event_PlayVibration", "m_HapticTypes", "MediumImpact"), nullptr);
}

TEST(Module_VibrationTest, TheSavedSwitchKeepsThePhoneStill) {
    GameHarness game;
    // Stored before start(), so vibration is off from the very first request.
    game.memoryStore.setInt("VibrationOn", 0);
    game.start();
    game.frames(1);
    game.engine.bus().publish(Event_PlayVibration{HapticTypes::Success});
    EXPECT_EQ(game.find("@haptic"), nullptr);
    EXPECT_TRUE(game.engine.recordedHaptics().requests().empty());

    // The running game obeys the new value without a restart. No "@haptic" line existed before, so
    // the one found below can only come from the second request.
    game.game->initScene()->dataSave->VibrationOn = true;
    game.engine.bus().publish(Event_PlayVibration{HapticTypes::Success});
    EXPECT_NE(game.find("@haptic", "kind", "Success"), nullptr);
}

}  // namespace
}  // namespace atelier
