// The shop room's camera on the real game: panning between the limits, turned by the finger, turned to a
// location after a purchase, and back where it started once the room is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../screens/furniture_test_support.h"

namespace atelier {
namespace furniture_camera_test {

using Move = FurnitureCameraWalk::MoveType;
using testing::ShopRoom;

// A point of the room's view clear of the buy cards and the close button (pixels, origin bottom-left).
constexpr glm::vec2 kRoomPoint{360.0f, 800.0f};

TEST(FurnitureCameraWalk, PansBetweenTheLimitsTurningAtEach) {
    ShopRoom room(0);
    FurnitureCameraWalk& walk = room.walk();
    EXPECT_EQ(walk.M_MoveType(), Move::AutoWalk);
    float before = walk.M_Yaw();
    room.h.advance(1.0);
    EXPECT_NEAR(walk.M_Yaw() - before, 10.0f, 0.3f) << "10 degrees a second to begin with";
    // Frame by frame over two full swings: within the limits, turning round at each.
    std::vector<float> turns;
    // The first second moved the yaw up, so the swing is followed from a positive direction.
    float direction = 1.0f, highest = -999.0f, lowest = 999.0f;
    before = walk.M_Yaw();
    // At 60 frames a second this is 22 seconds, or 220 degrees: 40 up to the limit, 100 down to
    // the other and 80 back up, enough for both turns.
    for (int frame = 0; frame < 60 * 22; ++frame) {
        room.h.frames(1);
        const float yaw = walk.M_Yaw();
        highest = std::max(highest, yaw);
        lowest = std::min(lowest, yaw);
        const float moved = yaw - before;
        // Frames that barely move are skipped, so standing still is not taken for a turn. The yaw
        // recorded is the one before the reversal, which is the limit itself.
        if (std::abs(moved) > 1e-4f && (moved > 0) != (direction > 0)) {
            turns.push_back(before);
            direction = -direction;
        }
        before = yaw;
    }
    EXPECT_NEAR(highest, 50.0f, 1e-3f);
    EXPECT_NEAR(lowest, -50.0f, 1e-3f);
    ASSERT_GE(turns.size(), 2u);
    EXPECT_NEAR(turns[0], 50.0f, 1e-3f) << "turns round at +50";
    EXPECT_NEAR(turns[1], -50.0f, 1e-3f) << "and at -50";
    EXPECT_FLOAT_EQ(std::abs(walk.M_AutoWalkVelocity()), 10.0f);
}

TEST(FurnitureCameraWalk, TheFingerTurnsTheCameraWithinTheLimits) {
    ShopRoom room(0);
    FurnitureCameraWalk& walk = room.walk();
    room.h.moveTo(kRoomPoint);
    room.h.press(kRoomPoint);
    room.h.frames(2);
    EXPECT_EQ(walk.M_MoveType(), Move::HandMove);
    // The camera has panned before the press took hold, so the drag is measured from here and not
    // from zero.
    const float held = walk.M_Yaw();
    room.h.drag(kRoomPoint + glm::vec2(100, 0), 0.25);
    room.h.frames(1);
    EXPECT_NEAR(walk.M_Yaw(), held - 10.0f, 0.01f) << "right by 100 pixels turns 10 degrees to the left";
    // Drag targets are offsets from the press point. This one lies 800 pixels beyond the last, or
    // 80 degrees at 0.1 a pixel, well past the limit.
    room.h.drag(kRoomPoint + glm::vec2(900, 0), 0.5);
    room.h.frames(1);
    EXPECT_NEAR(walk.M_Yaw(), -50.0f, 0.01f) << "never beyond the limit";
    // 1500 pixels back the other way is 150 degrees, more than the whole range of 100, so the
    // opposite limit must stop it.
    room.h.drag(kRoomPoint + glm::vec2(-600, 0), 0.5);
    room.h.frames(1);
    EXPECT_NEAR(walk.M_Yaw(), 50.0f, 0.01f);
    room.h.advance(1.0);
    EXPECT_NEAR(walk.M_Yaw(), 50.0f, 0.01f) << "a held finger keeps the camera still";
    room.h.release();
    room.h.frames(2);
    EXPECT_EQ(walk.M_MoveType(), Move::AutoWalk);
    room.h.advance(1.0);
    // From the upper limit the only way to pan is down.
    EXPECT_LT(walk.M_Yaw(), 50.0f) << "panning again";
}

// Counted from the purchase, the turn is over by 0.4 s, the hold still stands at 2.2 s and panning
// is back by 2.4 s.
TEST(FurnitureCameraWalk, ABuyTurnsToTheLocationHoldsThenPansAgain) {
    ShopRoom room(5000);
    FurnitureCameraWalk& walk = room.walk();
    room.h.engine.bus().publish(Event_UpgradeFurnitureLevel{FurnitureLocation::Left});
    // No frame runs in between, so the event itself must stop the panning.
    EXPECT_EQ(walk.M_MoveType(), Move::Stop);
    room.h.advance(0.4);
    EXPECT_NEAR(walk.M_Yaw(), -40.0f, 0.3f);
    room.h.advance(1.8);
    EXPECT_NEAR(walk.M_Yaw(), -40.0f, 0.3f) << "held while the piece is watched";
    EXPECT_EQ(walk.M_MoveType(), Move::Stop);
    room.h.advance(0.2);
    EXPECT_EQ(walk.M_MoveType(), Move::AutoWalk);
    room.h.advance(1.0);
    EXPECT_GT(walk.M_Yaw(), -40.0f);
}

TEST(FurnitureCameraWalk, LeavingTheRoomPutsTheCameraBackHalfASecondLater) {
    ShopRoom room(0);
    FurnitureCameraWalk& walk = room.walk();
    const float start = 0.0f;  // the preset looks straight at the back wall
    room.h.advance(2.0);
    room.h.engine.bus().publish(Event_UI_ClsoeFurniturePanel{});
    const float left = walk.M_Yaw();
    // Two seconds at 10 degrees a second give about 20, far enough from the start for the return
    // to show.
    EXPECT_GT(left, start + 15.0f);
    // The two steps check 0.3 s and 0.6 s after leaving, one on each side of the half second.
    room.h.advance(0.3);
    EXPECT_FLOAT_EQ(walk.M_Yaw(), left) << "no more panning";
    room.h.advance(0.3);
    EXPECT_NEAR(walk.M_Yaw(), start, 0.01f);
}

}  // namespace furniture_camera_test
}  // namespace atelier

namespace atelier {
namespace furniture_camera_test {

TEST(FurnitureCameraWalk, LeftRightAfterAPurchaseTheRoomReopensPanning) {
    ShopRoom room(5000);
    FurnitureCameraWalk& walk = room.walk();
    room.h.engine.bus().publish(Event_UpgradeFurnitureLevel{FurnitureLocation::Right});
    // Still inside the hold after the purchase, so the room is left while the camera is stopped.
    room.h.advance(1.8);
    room.h.engine.bus().publish(Event_UI_ClsoeFurniturePanel{});
    // Long enough for the return to the start and for the rest of the hold to run out, so neither
    // may leave the reopened room stopped.
    room.h.advance(1.0);
    room.h.engine.bus().publish(Event_UI_OpenFurniturePanel{});
    EXPECT_EQ(walk.M_MoveType(), Move::AutoWalk);
    const float reopened = walk.M_Yaw();
    room.h.advance(0.5);
    EXPECT_NE(walk.M_Yaw(), reopened);
}

}  // namespace furniture_camera_test
}  // namespace atelier
