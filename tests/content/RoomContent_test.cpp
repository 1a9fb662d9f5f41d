/*
 * Builds each room by name into a scene and examines it through the interface for its kind, so the
 * tests depend on the points a room offers and not on its concrete class. The fixture's build
 * turns a name into a RoomView, which a test then casts to the interface it needs. Googletest
 * makes a new fixture for each test, so a test may move parts, as the drawer test does, without
 * disturbing the others.
 */
#include "content/RoomContent.h"

#include <gtest/gtest.h>

#include "components/DyeNailsRoom.h"
#include "components/EmptyRoom.h"
#include "components/MakeNecklaceRoom.h"
#include "components/PuzzleRoom.h"
#include "content/GameContent.h"
#include "platform/resources/resources.h"

namespace atelier {
namespace {

// The rooms as a level builds them: copied into the play scene.
class RoomContentTest : public ::testing::Test {
  protected:
    // Null means either that the room did not load or that it has no RoomView. A dynamic_cast of
    // null is null again, so one ASSERT after the cast covers both cases and a room of the wrong
    // kind.
    RoomView* build(const char* name) {
        GameObject* room = resources.instantiate(name, scene);
        if (!room) return nullptr;
        return room->getComponent<RoomView>();
    }
    // A null point gives false, and so does one that belongs to another scene, such as a reference
    // left pointing into a template.
    bool ownedByPlay(const Transform* t) const { return t && &t->gameObject().scene() == &scene; }

    // Members are destroyed in reverse order, so the scene and the copies in it go before the
    // Resources they were made from.
    Resources resources{GameContent()};
    Scene scene;
};

TEST_F(RoomContentTest, EachRoomHasItsKindAndNumber) {
    struct Case {
        const char* name;
        int index;
        bool empty, necklace, puzzle, nails;
    };
    for (const Case& c :
         {Case{"Room_1", 1, true, false, false, false}, Case{"Room_2", 2, false, true, false, false},
          Case{"Room_3", 3, false, false, true, false}, Case{"Room_4", 4, false, false, false, true},
          Case{"Room_5", 5, true, false, false, false}}) {
        RoomView* view = build(c.name);
        ASSERT_NE(view, nullptr) << c.name;
        EXPECT_EQ(view->m_RoomIndex, c.index);
        // The four casts are compared with their flags, not just the expected one, so a room that
        // answers to two kinds fails as surely as one that answers to none.
        EXPECT_EQ(dynamic_cast<IRoomEmpty*>(view) != nullptr, c.empty) << c.name;
        EXPECT_EQ(dynamic_cast<IRoomMakeNecklace*>(view) != nullptr, c.necklace) << c.name;
        EXPECT_EQ(dynamic_cast<IRoomPuzzle*>(view) != nullptr, c.puzzle) << c.name;
        EXPECT_EQ(dynamic_cast<IRoomDyeNails*>(view) != nullptr, c.nails) << c.name;
    }
}

TEST_F(RoomContentTest, TheNecklaceTableOffersItsPointsAndThreePiles) {
    auto* room = dynamic_cast<IRoomMakeNecklace*>(build("Room_2"));
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(ownedByPlay(room->PointBox()));
    EXPECT_TRUE(ownedByPlay(room->PointJewelryRack()));
    EXPECT_TRUE(ownedByPlay(room->PointRope()));
    const auto piles = room->PointsCreatePearl();
    ASSERT_EQ(piles.size(), 3u);
    for (Transform* pile : piles) {
        EXPECT_TRUE(ownedByPlay(pile));
        EXPECT_GT(pile->position().y, 0.78f);  // above the table top, so gems fall onto it
    }
}

TEST_F(RoomContentTest, ThePuzzleDrawerHoldsThePiecesAndOpensAlongItsOwnZ) {
    auto* room = dynamic_cast<IRoomPuzzle*>(build("Room_3"));
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(ownedByPlay(room->Drawer()) && ownedByPlay(room->PointPiece()) &&
                ownedByPlay(room->PointTarget()));
    // This parent link is what lets the next check read the drawer's movement from the piece
    // point.
    EXPECT_EQ(room->PointPiece()->parent(), room->Drawer());
    // Opened to z 0.29 the drawer comes towards the cameras (which look along +z).
    const float closed = room->PointPiece()->position().z;
    // The sign matters here: with its own z along the world's, a drawer opened from 0 would carry
    // the point 0.29 away from the cameras, and the check would fail.
    room->Drawer()->setLocalPosition({0, 0, 0.29f});
    EXPECT_LT(room->PointPiece()->position().z, closed - 0.2f);
}

TEST_F(RoomContentTest, TheNailBarShowsTheHandWhereTheNailPhotoIsTaken) {
    auto* room = dynamic_cast<IRoomDyeNails*>(build("Room_4"));
    ASSERT_NE(room, nullptr);
    for (Transform* t :
         {room->Hand(), room->Finger(), room->PointNail(), room->PointNailClean(), room->PointNailBrush()})
        EXPECT_TRUE(ownedByPlay(t));
    ASSERT_NE(room->HandNailsRenderer(), nullptr);
    EXPECT_EQ(&room->HandNailsRenderer()->gameObject().scene(), &scene);
    // The nail photo is taken from (-1.21, 1.08, -0.19) looking along +z.
    const Vector3 nail = room->PointNail()->position();
    // The nail may sit between -1.36 and -1.06 in x and between 0.88 and 1.28 in y. In z it only
    // has to be in front of the camera.
    EXPECT_NEAR(nail.x, -1.21f, 0.15f);
    EXPECT_NEAR(nail.y, 1.08f, 0.2f);
    EXPECT_GT(nail.z, -0.19f);
}

TEST_F(RoomContentTest, TheShopHasThreeFurniturePlacesOfFourSlots) {
    GameObject* base = resources.instantiate("Furniture_Base", scene);
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(base->transform().childCount(), 3u);
    const char* names[] = {"Left", "Middle", "Right"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(base->transform().child(i).gameObject().name(), names[i]);
        EXPECT_EQ(base->transform().child(i).childCount(), 4u);
    }
}

}  // namespace
}  // namespace atelier
