// The success screen drawn over the stage with the photo of the dressed model, headless. Set
// ATELIER_SCREENSHOT_DIR to keep the pictures for a look.
#include <gtest/gtest.h>

#include "app/MainSceneInstaller.h"
#include "platform/headless/headless_display.h"
#include "platform/ui/raw_image.h"
#include "screens/UISuccessPanel.h"
#include "screens/stand_in_panels.h"
#include "screens_test_support.h"
#include "shared/events/GameFlowEvents.h"
#include "shared/events/ResourceEvents.h"

namespace atelier {
namespace {

using testing::GameHarness;
using testing::KeepScreenshot;
using testing::PixelAt;
using testing::Services;
using testing::Shot;

// How many different colours a photo holds, roughly: a real render, not a blank card.
int Shades(const CpuTexture& photo) {
    std::vector<bool> seen(4096, false);
    int n = 0;
    const auto& rgba = photo.rgba();
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4 * 7) {
        const int key = (rgba[i] >> 4) << 8 | (rgba[i + 1] >> 4) << 4 | (rgba[i + 2] >> 4);
        if (!seen[static_cast<std::size_t>(key)]) {
            seen[static_cast<std::size_t>(key)] = true;
            ++n;
        }
    }
    return n;
}

TEST(UISuccessPanelScreenshot, PhotoCoinsBarAndClaimOverTheStage) {
    GameHarness h;
    HeadlessDisplay display({720, 1280});
    h.engine.setDisplay(&display);
    h.memoryStore.setInt("Level", 3);
    h.memoryStore.setInt("ShowLevel", 3);
    h.memoryStore.setInt("NowUnlockPercent", 50);
    testing::bootToMainScene(h);
    h.engine.panels().close("UIStartPanel");

    // The level's model in her finished garment, at her place in the shop, posing.
    Event_Res_CreateModel model;
    model.m_ModelIndex.m_ClothIndex = -1;
    model.m_ModelIndex.m_HairIndex = 2;
    h.engine.bus().publish(model);
    if (ModelView* view = h.game->mainScene()->modelFacade->View(0))
        view->transform().setLocalPosition({0, 0, 0});
    h.engine.bus().publish(Event_ModelAnimatorChange{ModelAnimatorStates::Pose, 1.0f});
    h.advance(0.5);

    h.engine.bus().publish(Event_GameStateChange{GameStateChange::Success});
    ASSERT_TRUE(h.runUntil("@panel", "panel", UISuccessPanel::kName, 2.0));
    auto* panel = h.engine.panels().get<UISuccessPanel>(UISuccessPanel::kName);
    ASSERT_TRUE(panel);
    h.advance(1.0);
    KeepScreenshot(Shot(h, display), "success_screen_photo.png");
    h.advance(1.0);
    KeepScreenshot(Shot(h, display), "success_screen_bar.png");
    h.advance(1.2);
    const PixelImage shot = Shot(h, display);
    KeepScreenshot(shot, "success_screen.png");

    const auto* photo = panel->find<RawImage>("Picture");
    ASSERT_TRUE(photo && photo->texture);
    EXPECT_GT(Shades(*photo->texture), 12) << "the photo shows the stage, not a blank";
    const auto claimAt = h.buttonCentre("Btn_Claim");
    ASSERT_TRUE(claimAt);
    const Color button = PixelAt(shot, *claimAt + glm::vec2(-150, 0));
    EXPECT_GT(button.g, button.r) << "the green Claim button is drawn where the finger finds it";
    h.engine.setDisplay(nullptr);
}

}  // namespace
}  // namespace atelier
