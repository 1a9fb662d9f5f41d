// A long session leaves things on the tool holder: a swing of the cutting step cut off when its step ended
// leaves the holder turned about its pivot, and a step that slid its tool out may still be sliding it when
// the next tool comes. The spray can must still come in where the player can take it.
#include <gtest/gtest.h>

#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"
#include "shared/Module_DataInGame.h"
#include "steps/paint/held_tool_player.h"
#include "steps/paint/PlayProcessState_Paint.h"

namespace atelier {
namespace {

TEST(PaintToolHolder, TheCanComesInWhereItRestsWhateverAnEarlierStepLeftOnTheHolder) {
    testing::HeldToolPlayer p;
    p.h.start();
    ASSERT_TRUE(p.h.runUntil("Event_GameStateChange", "_GameStateChange", "InitLoadingScene"));
    p.h.game->initScene()->gameConfigRead->Levels[1].StepStr = "2+1+1_4_5";
    ASSERT_TRUE(p.h.runUntil("Event_ShowStartButton", nullptr, {}, 20.0));
    p.s = p.h.game->mainScene();
    p.data = p.h.game->initScene()->dataInGame.get();
    p.level = p.h.game->initScene()->levelFacade.get();
    Transform* holder = p.s->stage.controlObjs.get();
    ASSERT_NE(holder, nullptr);
    // What the earlier steps left: the holder turned half round its pivot, and still sliding out slowly.
    holder->setLocalEulerAngles({0.0f, 150.0f, 0.0f});
    p.h.engine.tweens().start(moveLocalX(*holder, 1.0f, 30.0));
    p.h.advance(0.5);
    ASSERT_TRUE(p.h.tap("Btn_Start"));
    ASSERT_TRUE(p.h.runUntil("@step", "state", "Paint", 5.0));
    p.h.advance(1.5);

    Transform* can = p.tool("Paint_Base", "PaintModel");
    ASSERT_NE(can, nullptr);
    // Where the hint hand starts from is where the can rests: the can must be there.
    const auto hints = p.h.all("Event_OpenTutorialsPanel");
    ASSERT_FALSE(hints.empty());
    const auto& from = hints.back()->fields.at("m_StartPointWorld");
    const Vector3 rest{from.at(0).get<float>(), from.at(1).get<float>(), from.at(2).get<float>()};
    EXPECT_LT(glm::distance(can->position(), rest), 0.02f)
        << "the can stands at " << can->position().x << ", " << can->position().y << ", " << can->position().z;
    const float offset = PlayProcessState_Paint::kTouchOffset * static_cast<float>(Screen::height());
    p.sweep(*can, {0.0f, offset}, 3.0);
    EXPECT_GT(p.data->Process.value(), 0) << "the can was taken and painted";
    p.h.release();
}

}  // namespace
}  // namespace atelier
