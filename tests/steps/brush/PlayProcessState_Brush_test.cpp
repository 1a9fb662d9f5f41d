// The printing step played through the finger: the first pattern is chosen, the roller grabbed and rolled
// over the garment until it is printed, let go, and "next" moves the level on.
#include "steps/brush/PlayProcessState_Brush.h"

#include <gtest/gtest.h>

#include "character/ModelFacade.h"
#include "platform/painting/paintable_surface.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "shared/settings/Module_LayerIndex.h"
#include "steps/PaintableCloth.h"
#include "steps/paint/held_tool_player.h"

namespace atelier {
namespace {

TEST(BrushStep, TheRollerPrintsTheGarmentToOneHundredAndNextMovesTheLevelOn) {
    testing::HeldToolPlayer p;
    ASSERT_TRUE(p.startLevel("3+1+1_2_3", "Brush"));
    EXPECT_TRUE(p.h.find("Event_ChangeTitle", "Title", PlayProcessState_Brush::kTitle));
    EXPECT_EQ(p.level->NowPlayProcessState, PlayProcessStates::Brush);
    Transform* roller = p.tool("Brush_Base", "BrushAll");
    ASSERT_NE(roller, nullptr);
    // The garment's piece hands its place to a printable copy on the printing layer.
    Transform* piece = FirstClothPiece(*p.s->modelFacade);
    ASSERT_NE(piece, nullptr);
    Transform* overlay = piece->parent()->find(piece->gameObject().name() + "_Print");
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(piece->gameObject().getComponent<SkinnedMeshRenderer>()->enabled);
    auto* surface = overlay->gameObject().getComponent<PaintableSurface>();
    ASSERT_TRUE(surface && surface->paintable());
    EXPECT_EQ(overlay->gameObject().layer(), Module_LayerIndex{}.BrushCloth);

    const float offset = PlayProcessState_Brush::kTouchOffset * static_cast<float>(Screen::height());
    p.sweep(*roller, {0.0f, offset}, 60.0);
    EXPECT_EQ(p.data->Process.value(), 100);
    EXPECT_LE(p.largestClimb, 2);
    EXPECT_FALSE(p.everFell);
    EXPECT_TRUE(p.h.find("@sound", "clip", PlayProcessState_Brush::kRollClip))
        << "it rolled over the garment";

    p.h.release();
    p.h.frames(2);
    EXPECT_TRUE(p.data->StepComplete.value());
    p.h.advance(1.0);
    ASSERT_TRUE(p.h.tap("Btn_Next"));
    p.h.advance(1.0);
    EXPECT_TRUE(p.h.find("Event_GameStateChange", "_GameStateChange", "Success"));
}

}  // namespace
}  // namespace atelier
