// A cut that follows a painting step: the painting step slides the tool holder out to the side when it ends,
// and the cut swings its scissors by turning that holder about the world origin. The scissors must still
// rest beside the garment, in sight, and come back there after a swing; and the spray can of a later step
// must come in where the player can take it.
#include <gtest/gtest.h>

#include "app/settings/GameSettingsRead.h"
#include "platform/render/screen.h"
#include "steps/cut/CutTimeLineCreate.h"
#include "steps/paint/PlayProcessState_Paint.h"
#include "steps/paint/held_tool_player.h"

namespace atelier {
namespace {

bool InSight(const testing::HeldToolPlayer& p, const Transform& t) {
    const Vector3 at = p.s->stage.mainCamera->worldToScreenPoint(t.position());
    return at.z > 0.0f && at.x >= 0.0f && at.y >= 0.0f && at.x <= static_cast<float>(Screen::width()) &&
           at.y <= static_cast<float>(Screen::height());
}

TEST(ScissorsAfterAHeldTool, TheCutAfterAPaintingStepSwingsItsScissorsFromBesideTheGarment) {
    testing::HeldToolPlayer p;
    ASSERT_TRUE(p.startLevel("2+1+1_2_3,1,2+1+1_2_3", "Paint"));
    // The player takes the can, sprays a moment, puts it back and presses "next".
    Transform* can = p.tool("Paint_Base", "PaintModel");
    ASSERT_NE(can, nullptr);
    const float offset = PlayProcessState_Paint::kTouchOffset * static_cast<float>(Screen::height());
    p.sweep(*can, {0.0f, offset}, 1.0);
    p.h.release();
    p.h.advance(0.5);
    ASSERT_TRUE(p.h.tap("Btn_Next"));
    ASSERT_TRUE(p.h.runUntil("@step", "state", "Cut", 10.0));
    p.h.advance(1.0);

    Transform* holder = p.s->stage.controlObjs.get();
    Transform* scissors = holder->find(CutTimeLineCreate::kScissors);
    ASSERT_NE(scissors, nullptr);
    const PlayProcessState_CutSettings& cut = p.h.game->settings().m_PlayProcessSettings.cutSettings;
    EXPECT_LT(glm::distance(holder->position(), Vector3(0.0f)), 1e-4f) << "the holder is at " << holder->position().x;
    EXPECT_TRUE(InSight(p, *scissors)) << "the scissors stand at x " << scissors->position().x;

    // A press swings the scissors in to the line and the cut runs; a release swings them back to their rest.
    p.h.press({360.0f, 640.0f});
    p.h.advance(2.0);
    EXPECT_GT(p.data->Process.value(), 0);
    p.h.release();
    p.h.advance(1.5);
    EXPECT_LT(glm::distance(scissors->position(), cut.StartPos_Scissors), 0.02f)
        << "the scissors came back to " << scissors->position().x << ", " << scissors->position().y << ", "
        << scissors->position().z;
    EXPECT_TRUE(InSight(p, *scissors));

    // Cut to the end: the next painting step's can stands at its rest, in sight.
    p.h.press({360.0f, 640.0f});
    for (int i = 0; i < 60 * 60 && p.h.all("@step").back()->field("state") != "Paint"; ++i) p.h.frames(1);
    p.h.release();
    ASSERT_EQ(p.h.all("@step").back()->field("state"), "Paint");
    p.h.advance(1.5);
    can = p.tool("Paint_Base", "PaintModel");
    ASSERT_NE(can, nullptr);
    EXPECT_TRUE(InSight(p, *can));
}

}  // namespace
}  // namespace atelier
