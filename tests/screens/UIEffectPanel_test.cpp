#include "screens/UIEffectPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "feedback/Module_Effect.h"
#include "platform/render/screen.h"
#include "screens/UIPlayingPanel.h"
#include "screens/UIStartPanel.h"
#include "stage_probe.h"

namespace atelier {
namespace {

using testing::ElementOnScreen;
using testing::GameHarness;
using testing::HeadOnScreen;
using testing::RunToPanel;
using testing::ScreenRect;

// The praise words, once they have popped in and settled.
ScreenRect SettledWords(GameHarness& h) {
    h.advance(0.6);
    return ElementOnScreen(h, UIEffectPanel::kName, "Words");
}

void ExpectClearOfHerHeadAndOnTheScreen(GameHarness& h, const ScreenRect& words) {
    ASSERT_FALSE(words.empty()) << "the words are shown";
    const ScreenRect head = HeadOnScreen(h);
    EXPECT_FALSE(words.intersects(head)) << "the words " << words << " cover her head " << head;
    EXPECT_GE(words.min.y, 0.0f);
    EXPECT_LE(words.max.y, static_cast<float>(Screen::height()));
}

struct Case {
    const char* name;
    std::function<void(GameHarness&)> praise;
};

// Wherever the camera has her head, the words stand clear of it: in a makeup level (the words of the step
// the player has just finished, through the real finger) and over the shop's view.
TEST(UIEffectPanel, PraiseWordsStandClearOfHerHead) {
    const Case cases[] = {
        {"makeup level",
         [](GameHarness& h) {
             ASSERT_TRUE(h.tap("Btn_Start"));
             h.advance(3.5);  // the step is up and the order card is in its corner
             ASSERT_TRUE(h.tap("ChooseButton"));
         }},
        {"shop",
         [](GameHarness& h) {
             h.game->mainScene()->effect->Create(Module_Effect::EffectType::Words, 0.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness h({}, 1, nullptr, std::filesystem::path(ATELIER_TEST_DATA_DIR) / "makeup_only");
        ASSERT_TRUE(RunToPanel(h, UIStartPanel::kName));
        ASSERT_TRUE(h.runUntil("Event_ShowStartButton"));
        h.advance(0.5);
        c.praise(h);
        ASSERT_TRUE(h.runUntil("@sound", "clip", "步骤完成_AudNor", 1.0)) << "praise words came";
        ExpectClearOfHerHeadAndOnTheScreen(h, SettledWords(h));
    }
}

// The words land squashed (wider than tall), spring up taller than wide, and settle to their size; near the
// end they shrink away and the effect removes itself.
TEST(UIEffectPanel, PraiseWordsPopInWithASquashAndSettle) {
    GameHarness h;
    ASSERT_TRUE(RunToPanel(h, UIStartPanel::kName));
    h.frames(2);
    h.game->mainScene()->effect->Create(Module_Effect::EffectType::Words, 0.0f);
    auto* panel = h.engine.panels().get<UIEffectPanel>(UIEffectPanel::kName);
    ASSERT_TRUE(panel && panel->Effect_StepClear()->transform().childCount() == 1);
    Transform& words = panel->findObject("Words")->transform();
    bool squashed = false, stretched = false;
    float settled = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {  // the first second
        h.frames(1);
        const Vector3 scale = words.localScale();
        if (frame < 8 && scale.x > scale.y * 1.08f) squashed = true;
        if (frame >= 4 && scale.y > scale.x * 1.04f) stretched = true;
        settled = scale.x / scale.y;
    }
    EXPECT_TRUE(squashed) << "wide and short as they land";
    EXPECT_TRUE(stretched) << "then taller than wide";
    EXPECT_NEAR(settled, 1.0f, 0.01f) << "and settled a second in";
    EXPECT_NEAR(words.localScale().x, 0.001f, 1e-5f) << "at their full size";
    ObjectRef effect(panel->Effect_StepClear()->transform().child(0).gameObject());
    h.advance(1.1);
    EXPECT_FALSE(effect.get()) << "gone two seconds after they came";
}

}  // namespace
}  // namespace atelier
