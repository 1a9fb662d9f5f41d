// The printing step played through the finger: the first pattern is chosen, the roller grabbed and rolled
// over the garment until it is printed, let go, and "next" moves the level on.
#include "steps/brush/PlayProcessState_Brush.h"

#include <gtest/gtest.h>

#include "character/ModelFacade.h"
#include "platform/painting/paintable_surface.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "shared/events/StepEvents.h"
#include "shared/events/StepEvents.h"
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
    Transform* inHand = roller->find("BrushModel/BrushOnlyModel");
    ASSERT_NE(inHand, nullptr);
    EXPECT_GT(inHand->childCount(), 0u) << "the roller's model shows in its hand";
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

// A new pattern chosen half-way: choosing leaves the print and the figure as they were, later strokes print
// the new pattern, the texels printed before and not rolled over again keep the first, and the counter still
// agrees with a full recount.
TEST(BrushStep, ANewPatternChangesOnlyWhatLaterStrokesPrint) {
    testing::HeldToolPlayer p;
    ASSERT_TRUE(p.startLevel("3+1+1_2_3", "Brush"));
    Transform* roller = p.tool("Brush_Base", "BrushAll");
    ASSERT_NE(roller, nullptr);
    Transform* piece = FirstClothPiece(*p.s->modelFacade);
    Transform* overlay = piece ? piece->parent()->find(piece->gameObject().name() + "_Print") : nullptr;
    ASSERT_NE(overlay, nullptr);
    auto* surface = overlay->gameObject().getComponent<PaintableSurface>();
    ASSERT_TRUE(surface && surface->paintable());
    PaintableTexture& paintable = *surface->paintable();
    std::shared_ptr<ChangeCounter> counter = paintable.addChangeCounter();  // a second one, beside the step's
    const float offset = PlayProcessState_Brush::kTouchOffset * static_cast<float>(Screen::height());

    p.sweep(*roller, {0.0f, offset}, 3.0);
    p.h.release();
    p.h.advance(1.0);
    const int figure = p.data->Process.value();
    ASSERT_GT(figure, 0);
    ASSERT_LT(figure, 100);
    const std::vector<std::uint8_t> first = paintable.texture().pixels();
    const std::size_t equalAfterFirst = counter->equalCount();

    p.h.engine.bus().publish(Event_ChooseButtonClick{1});
    p.h.advance(1.0);
    EXPECT_EQ(paintable.texture().pixels(), first) << "choosing a pattern prints nothing";
    EXPECT_EQ(counter->equalCount(), equalAfterFirst);
    EXPECT_GE(p.data->Process.value(), figure);

    p.sweep(*roller, {0.0f, offset}, 2.0);
    p.h.release();
    p.h.frames(2);
    const std::vector<std::uint8_t>& second = paintable.texture().pixels();
    const std::vector<std::uint8_t>& start = paintable.startPixels();
    std::size_t keptFirst = 0, reprinted = 0;
    for (std::size_t i = 0; i < second.size(); i += 4) {
        const bool printedFirst = !std::equal(&first[i], &first[i] + 4, &start[i]);
        const bool changedNow = !std::equal(&second[i], &second[i] + 4, &first[i]);
        keptFirst += printedFirst && !changedNow;
        reprinted += changedNow;
    }
    EXPECT_GT(reprinted, 0u) << "the new pattern printed";
    EXPECT_GT(keptFirst, 0u) << "what the first pattern printed and was not rolled over again stays";
    EXPECT_EQ(counter->equalCount(), counter->recountEqual(second));
}

}  // namespace
}  // namespace atelier
