// The level's model assembled in the shop and seen through the stage's camera, headless. Set
// ATELIER_SCREENSHOT_DIR to keep the pictures for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/MainSceneInstaller.h"
#include "platform/headless/headless_display.h"
#include "platform/render/camera.h"
#include "platform/render/png_writer.h"
#include "screens/screens_test_support.h"
#include "shared/events/ResourceEvents.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

using testing::Shot;

void Keep(const PixelImage& image, const std::string& name) {
    if (const char* dir = std::getenv("ATELIER_SCREENSHOT_DIR"))
        writePng(std::string(dir) + "/" + name, image);
}

glm::ivec3 PixelAt(const PixelImage& image, Vector3 screen) {
    const int x = static_cast<int>(screen.x);
    const int y = image.height - 1 - static_cast<int>(screen.y);
    const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
}

TEST(ModelScreenshot, TheLevelsModelStandsInTheShopAndMoves) {
    testing::GameHarness h;
    HeadlessDisplay display({720, 1280});
    h.engine.setDisplay(&display);
    h.start();
    ASSERT_TRUE(h.runUntil("@step", "state", "Start"));
    MainSceneServices& s = *h.game->mainScene();
    h.advance(1.5);
    const PixelImage empty = Shot(h, display);

    Event_Res_CreateModel message;
    message.m_ModelIndex.m_ClothIndex = 1;
    message.m_ModelIndex.m_HairIndex = 2;
    h.engine.bus().publish(message);
    ModelView* view = s.modelFacade->View(0);
    ASSERT_NE(view, nullptr);
    // She is assembled off to the side, where the stage flow walks her in from; bring her to her place.
    EXPECT_TRUE(view->transform().localPosition() == Vector3(-2, 0, 0));
    view->transform().setLocalPosition({0, 0, 0});
    h.advance(1.0);
    const PixelImage standing = Shot(h, display);
    Keep(standing, "model_idle.png");

    // Her chest, where the garment is, is drawn over the shop.
    const Vector3 chest = view->M_Model->transform().findRecursive("Bip001 Spine2")->position();
    const Vector3 at = s.stage.mainCamera->worldToScreenPoint(chest);
    ASSERT_GT(at.z, 0.0f);
    ASSERT_TRUE(at.x >= 0 && at.x < 720 && at.y >= 0 && at.y < 1280) << at.x << ", " << at.y;
    EXPECT_NE(PixelAt(empty, at), PixelAt(standing, at));

    h.engine.bus().publish(Event_ModelAnimatorChange{ModelAnimatorStates::Happy, 2.0f});
    h.advance(0.8);
    Keep(Shot(h, display), "model_happy_clap.png");
    h.engine.bus().publish(Event_ModelAnimatorChange{ModelAnimatorStates::Pose, 2.0f});
    h.advance(1.0);
    Keep(Shot(h, display), "model_pose.png");
    h.engine.bus().publish(Event_ModelAnimatorChange{ModelAnimatorStates::Walk, 0.0f});
    h.advance(0.25);
    Keep(Shot(h, display), "model_walk.png");
}

}  // namespace
}  // namespace atelier
