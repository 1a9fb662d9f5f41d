// The can and the roller at rest are grabbed where they show, and never through the row of choices below
// them or the "next" button beside them: a tap on a colour or a pattern only chooses it.
#include <gtest/gtest.h>

#include "platform/physics/physics_world.h"
#include "shared/settings/Module_LayerIndex.h"
#include "steps/paint/held_tool_player.h"

namespace atelier {
namespace {

struct RestingTool {
    const char* steps;
    const char* state;
    const char* base;
    const char* grabbed;
};

TEST(HeldToolRest, TheToolIsGrabbedOnlyWhereItShowsNotThroughTheButtons) {
    for (const RestingTool& rest : {RestingTool{"2+1+1_2_3", "Paint", "Paint_Base", "PaintModel"},
                                    RestingTool{"3+1+1_2_3", "Brush", "Brush_Base", "BrushAll"}}) {
        SCOPED_TRACE(rest.state);
        testing::HeldToolPlayer p;
        ASSERT_TRUE(p.startShippedLevel(1, rest.steps, rest.state));
        Transform* tool = p.tool(rest.base, rest.grabbed);
        ASSERT_NE(tool, nullptr);
        const LayerMask handles = layerBit(Module_LayerIndex{}.HandleObj);
        auto grabs = [&](glm::vec2 at) {
            return p.h.engine.physics()
                .raycast(p.s->stage.mainCamera->screenPointToRay(at), 100.0f, handles)
                .has_value();
        };
        EXPECT_TRUE(grabs(p.screenOf(*tool))) << "the tool is taken where it stands";
        const std::optional<glm::vec2> row = p.h.buttonCentre("ChooseButton");
        ASSERT_TRUE(row);
        for (float dy : {-50.0f, 0.0f, 50.0f})
            for (float x = 0.0f; x < static_cast<float>(Screen::width()); x += 10.0f)
                EXPECT_FALSE(grabs({x, row->y + dy})) << "a choice at " << x << ", " << row->y + dy;
        // Taken and let go: "next" comes in beside it.
        p.h.press(p.screenOf(*tool));
        p.h.frames(3);
        p.h.release();
        p.h.advance(1.5);
        const std::optional<glm::vec2> next = p.h.buttonCentre("Btn_Next");
        ASSERT_TRUE(next);
        for (glm::vec2 d : {glm::vec2(0.0f), glm::vec2(-40.0f, 0.0f), glm::vec2(0.0f, 40.0f), glm::vec2(0.0f, -40.0f)})
            EXPECT_FALSE(grabs(*next + d)) << "\"next\" at " << next->x + d.x << ", " << next->y + d.y;
    }
}

}  // namespace
}  // namespace atelier
