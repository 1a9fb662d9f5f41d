// The start and playing screens drawn over the stage, headless. Set ATELIER_SCREENSHOT_DIR to keep the
// pictures for a look.
#include <gtest/gtest.h>

#include "level/LevelFacade.h"
#include "platform/headless/headless_display.h"
#include "screens/UIPlayingPanel.h"
#include "screens/UIStartPanel.h"
#include "screens_test_support.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/StepEvents.h"

namespace atelier {
namespace {

using testing::GameHarness;
using testing::KeepScreenshot;
using testing::PixelAt;
using testing::RunToPanel;
using testing::Services;
using testing::Shot;

// Goes from the start screen to the playing screen by hand, without playing a level, and sets up a
// paint step and then a makeup step for the pictures.
TEST(ScreensScreenshot, StartAndPlayingScreensOverTheStage) {
    GameHarness h;
    HeadlessDisplay display({720, 1280});
    h.engine.setDisplay(&display);
    ASSERT_TRUE(RunToPanel(h, UIStartPanel::kName));
    h.engine.bus().publish(Event_ShowStartButton{});
    h.advance(1.0);
    const PixelImage start = Shot(h, display);
    KeepScreenshot(start, "start_screen.png");
    const auto startAt = h.buttonCentre("Btn_Start");
    ASSERT_TRUE(startAt);
    // Sampled 120 to the left of the centre, on the button's face and away from whatever is drawn
    // in its middle.
    const Color button = PixelAt(start, *startAt + glm::vec2(-120, 0));
    EXPECT_GT(button.g, button.r) << "the green start button is drawn where the finger finds it";

    h.engine.panels().close(UIStartPanel::kName);
    h.engine.panels().open(UIPlayingPanel::kName, UILevel::Common);
    h.advance(1.3);
    KeepScreenshot(Shot(h, display), "playing_screen_entrance.png");
    LevelFacade& level = *Services(h).levelFacade;
    // The state and the indexes are set before the events go out, so a handler that reads them
    // finds this step's values.
    level.NowPlayProcessState = PlayProcessStates::Paint;
    std::vector<int> keys;
    // Takes the first four colour keys of the loaded level, or fewer if it has fewer, so the
    // choices shown belong to that level.
    for (const auto& [key, text] : level.Colors())
        if (keys.size() < 4) keys.push_back(key);
    level.NeedIndexes() = keys;
    h.engine.bus().publish(Event_ChangeTitle{"给衣服喷上颜色"});
    h.engine.bus().publish(Event_ChooseGroupState{true});
    Services(h).dataInGame->Process = 64;
    Services(h).dataInGame->StepComplete = true;
    h.advance(2.5);
    const PixelImage playing = Shot(h, display);
    KeepScreenshot(playing, "playing_screen_paint.png");
    level.NowPlayProcessState = PlayProcessStates::Makeup;
    // Replaces the paint step's keys, which would otherwise stay in the list.
    level.NeedIndexes() = {1, 2, 3};
    h.engine.bus().publish(Event_ChangeTitle{"化妆"});
    h.engine.bus().publish(Event_ChooseGroupState{true});
    h.engine.bus().publish(Event_PromptState{true});
    h.advance(1.5);
    KeepScreenshot(Shot(h, display), "playing_screen_makeup.png");
    // The display is declared after the harness and is destroyed first, so the engine has to let
    // go of it here.
    h.engine.setDisplay(nullptr);
}

}  // namespace
}  // namespace atelier
