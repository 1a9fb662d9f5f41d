// A step this build cannot make yet, played with the finger: it stays on screen with its title and a line
// saying so, the model in sight and the mask gone, until the player skips it with "next"; the level then goes
// on as it would after any step, and nothing praises the skipped step.
#include <gtest/gtest.h>

#include <filesystem>

#include "character/ModelFacade.h"
#include "level/LevelCreate.h"
#include "level/LevelFacade.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_probe.h"
#include "screens/UIBlackMaskPanel.h"
#include "screens/UIPlayingPanel.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

namespace fs = std::filesystem;
using testing::GameHarness;

std::size_t count(const GameHarness& h, std::string_view type) {
    return h.all(type).size();
}

// What the player sees of the playing screen over the step.
struct PlayingScreen {
    explicit PlayingScreen(GameHarness& harness) : h(harness) {}
    UIPanel* panel() const { return h.engine.panels().get(UIPlayingPanel::kName); }
    std::string title() const {
        const Text* text = panel() ? panel()->find<Text>("Tex_Title") : nullptr;
        return text ? text->text : "(none)";
    }
    // The notice line, when it is in sight (active, not faded).
    std::string notice() const {
        GameObject* line = findInOpenPanels(h.engine.panels(), "Tex_NotReady");
        if (!line || groupAlphaOf(*line) < 0.99f) return "";
        const Text* text = line->getComponent<Text>();
        return text ? text->text : "";
    }
    bool nextOffered() const {
        GameObject* next = findInOpenPanels(h.engine.panels(), "Btn_Next");
        return next && next->getComponent<Button>()->interactable && tapPointOf(h.engine.panels(), *next);
    }
    GameHarness& h;
};

void expectTheStepWaitsForTheSkip(GameHarness& h, const char* level) {
    SCOPED_TRACE(level);
    PlayingScreen screen(h);
    const LevelFacade& facade = *h.game->initScene()->levelFacade;
    const int step = facade.NowStep();
    const std::size_t nexts = count(h, "Event_GameProcessNext");
    const std::size_t praise = count(h, "Event_PlayVibration");
    // The player has time to read it all: the flash is over, the screen faded in, nothing moves on.
    h.advance(6.0);
    EXPECT_FALSE(h.engine.panels().get(UIBlackMaskPanel::kName)) << "the mask is lifted";
    EXPECT_EQ(screen.title(), LevelCreate::kStepNotReadyTitle);
    EXPECT_EQ(screen.notice(), UIPlayingPanel::kNotReadyNotice);
    EXPECT_TRUE(screen.nextOffered());
    ModelView* model = h.game->mainScene()->modelFacade->View(0);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->gameObject().activeInHierarchy()) << "the model and her garment are in sight";
    EXPECT_EQ(facade.NowStep(), step);
    EXPECT_EQ(count(h, "Event_GameProcessNext"), nexts) << "the level waits for the player";
    EXPECT_FALSE(h.find("Event_GameStateChange", "_GameStateChange", "Success"));

    // One tap skips one step, even if the finger taps the sliding button again.
    ASSERT_TRUE(h.tapWhenShown("Btn_Next", 1.0));
    EXPECT_TRUE(h.tap("Btn_Next"));
    h.frames(2);
    EXPECT_EQ(count(h, "Event_GameProcessNext"), nexts + 1);
    EXPECT_EQ(screen.notice(), "") << "the notice goes with the step";
    EXPECT_EQ(count(h, "Event_PlayVibration"), praise) << "no praise for a skipped step";
}

// The shipped level 5 opens on a shredding step: after start, it waits on screen for the skip, and then the
// level's next step (cutting) is built.
TEST(NotReadyStep, AFirstStepWaitsOnScreenUntilThePlayerSkipsIt) {
    GameHarness h;
    h.memoryStore.setInt("Level", 5);
    h.memoryStore.setInt("ShowLevel", 5);
    h.start();
    ASSERT_TRUE(h.tapWhenShown("Btn_Start", 30.0));
    ASSERT_TRUE(h.runUntil("Event_StepNotReady", nullptr, {}, 2.0));
    expectTheStepWaitsForTheSkip(h, "level 5");
    EXPECT_EQ(h.game->initScene()->levelFacade->NowStep(), 2);
    EXPECT_TRUE(h.runUntil("@step", "state", "Cut", 2.0));
}

// A step after a played one, which is the level's last: skipped, the level succeeds as it does after any
// last step.
TEST(NotReadyStep, ALastStepAfterMakeupIsSkippedAndTheLevelSucceeds) {
    GameHarness h({}, 1, nullptr, fs::path(ATELIER_TEST_DATA_DIR) / "unplayable_step");
    h.start();
    ASSERT_TRUE(h.tapWhenShown("Btn_Start", 30.0));
    ASSERT_TRUE(h.tapWhenShown("ChooseButton"));
    ASSERT_TRUE(h.runUntil("Event_StepNotReady", nullptr, {}, 10.0));
    expectTheStepWaitsForTheSkip(h, "unplayable_step level 1");
    EXPECT_TRUE(h.runUntil("Event_GameStateChange", "_GameStateChange", "Success", 1.0));
}

}  // namespace
}  // namespace atelier
