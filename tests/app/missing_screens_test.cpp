// A build without the store or the furniture room (a trimmed game, a test): the screens that ask for them go
// on as if they had closed at once, so no one waits for ever.
#include <gtest/gtest.h>

#include "screens/stand_in_panels.h"
#include "shared/Module_DataInGame.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/MetaEvents.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

using testing::GameHarness;

TEST(MissingScreens, AStoreRequestIsAnsweredAtOnceUntilTheStoreIsInTheGame) {
    for (const bool storeBuilt : {false, true}) {
        SCOPED_TRACE(storeBuilt ? "store" : "no store");
        GameHarness h;
        testing::bootToMainScene(h);
        if (storeBuilt) {
            testing::registerStandIn(h, "UIStorePanel");
        } else {
            h.engine.panels().unregisterPanel("UIStorePanel");
        }
        int closed = 0;
        Event_UI_OpenStorePanel open;
        open.m_single.m_UnlockId = "5_10";
        open.m_single.m_StorePanelClose = [&closed] { ++closed; };
        h.engine.bus().publish(open);
        EXPECT_EQ(closed, storeBuilt ? 0 : 1) << "a built store calls back when it closes itself";
        EXPECT_EQ(h.engine.panels().get("UIStorePanel") != nullptr, storeBuilt);
        // A browsing request without a callback is simply nothing yet.
        h.engine.bus().publish(Event_UI_OpenStorePanel{});
    }
}

// After a big level the stage turns to the furniture room; without it, it turns back a frame later and the
// level's end goes on (the next model comes, or the salesman).
TEST(MissingScreens, WithoutTheFurnitureRoomTheLevelEndGoesOn) {
    GameHarness h;
    h.memoryStore.setInt("Level", 2);
    h.memoryStore.setInt("ShowLevel", 2);
    testing::bootToMainScene(h);
    h.engine.panels().unregisterPanel("UIFurniturePanel");
    h.advance(4.0);
    h.game->initScene()->dataInGame->m_ShouldAutoOpenFurniturePanel = true;
    const double te = h.engine.clock().time();
    h.engine.bus().publish(Event_GameStateChange{GameStateChange::NextLevelPart1});
    h.advance(5.0);
    const testing::TraceLine* open = h.find("Event_UI_OpenFurniturePanel");
    const testing::TraceLine* close = h.find("Event_UI_ClsoeFurniturePanel");
    ASSERT_TRUE(open && close);
    EXPECT_EQ(close->frame, open->frame + 1);
    EXPECT_FALSE(h.game->initScene()->dataInGame->m_ShouldAutoOpenFurniturePanel);
    const testing::TraceLine* next = h.find("Event_GameStateChange", "_GameStateChange", "NextLevelPart2");
    ASSERT_TRUE(next);
    EXPECT_GT(next->t, te);
    std::string lastCamera;
    for (const auto* line : h.all("Event_CameraChange")) lastCamera = line->field("_CameraType");
    EXPECT_EQ(lastCamera, "Idle_MainDefault") << "the stage is back from the room";
}

}  // namespace
}  // namespace atelier
