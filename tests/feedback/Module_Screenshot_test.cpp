/*
 * Checks where the screenshot camera is placed and what a capture returns. The placement is a
 * static function of the step codes and targets, so a table of cases covers it without a game. The
 * capture test then boots a game, sets steps and targets on the level, and expects the camera at
 * the place the table gives, a picture of the requested size, and the camera switched off
 * afterwards.
 */
#include "feedback/Module_Screenshot.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/headless/headless_display.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

// Inputs first, expected place after. The last step decides; when it is 9 or 10, the first target
// picks the place, so {10} with {4, 2} uses 4 and ignores 2.
struct PlaceCase {
    std::vector<int> steps;
    std::vector<int> targets;
    Vector3 position;
    Vector3 euler;
};

class ScreenshotPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ScreenshotPlaceTest, PlacesTheCameraByTheLastStep) {
    const PlaceCase& c = GetParam();
    const auto place = Module_Screenshot::M_GetCameraPlace(c.steps, c.targets);
    // The length of the difference covers all three components at once. Near 101 neighbouring
    // floats lie about 7.6e-6 apart, so 1e-5 forgives little more than one such step.
    EXPECT_NEAR(glm::length(place.position - c.position), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(place.eulerAngles - c.euler), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScreenshotPlaceTest,
    ::testing::Values(PlaceCase{{1}, {}, {0.03f, 101.13f, -0.98f}, {0, 0, 0}},
                      PlaceCase{{3, 11}, {2}, {0.03f, 101.13f, -0.98f}, {0, 0, 0}},
                      PlaceCase{{6}, {1}, {0.03f, 101.13f, -0.98f}, {0, 0, 0}},
                      PlaceCase{{8}, {1}, {-1.21f, 1.08f, -0.19f}, {0, 0, 0}},
                      PlaceCase{{8, 2}, {1}, {0.03f, 101.13f, -0.98f}, {0, 0, 0}},  // the last step counts
                      PlaceCase{{9}, {1, 1}, {0, 101.19f, -0.5f}, {0, 0, 0}},
                      PlaceCase{{10}, {2}, {0.03f, 101.07f, 0.78f}, {0, 180, 0}},
                      PlaceCase{{9}, {3}, {0.607f, 101.197f, -0.252f}, {0, -70.616f, 0}},
                      PlaceCase{{10}, {4, 2}, {0.607f, 100.514f, -0.252f}, {0, -70.616f, 0}},
                      PlaceCase{{9}, {5}, {0, 101.3f, -0.8f}, {0, 0, 0}},
                      PlaceCase{{10}, {6}, {-0.6f, 100.75f, 0.049f}, {0, 90, 0}},
                      PlaceCase{{9}, {7}, {0, 101.022f, -0.527f}, {0, 0, 0}},
                      PlaceCase{
                          {10}, {9}, {0, 0, 0}, {0, 0, 0}},       // a fur place outside the table: the origin
                      PlaceCase{{10}, {}, {0, 0, 0}, {0, 0, 0}},  // no fur place at all
                      PlaceCase{{12}, {1}, {0, 0, 0}, {0, 0, 0}},  // a code outside 1..11
                      PlaceCase{{0}, {}, {0, 0, 0}, {0, 0, 0}}, PlaceCase{{}, {}, {0, 0, 0}, {0, 0, 0}}));

TEST(Screenshot, CapturesThePhotoFromThePlaceAndPutsTheCameraAway) {
    // Declared before the harness and so destroyed after it: the engine holds a plain pointer to
    // this display until it is cleared at the end.
    HeadlessDisplay display;
    testing::GameHarness h;
    h.engine.setDisplay(&display);
    h.start();
    // The main scene's services are dereferenced right below, so the game must first have reached
    // this state.
    ASSERT_TRUE(h.runUntil("Event_GameStateChange", "_GameStateChange", "InitMainScene"));
    MainSceneServices& main = *h.game->mainScene();
    LevelFacade& level = *h.game->initScene()->levelFacade;
    // Last step 10 and first target 5 select (0, 101.3, -0.8); the 4 and the 1 have no say.
    level.StepIndexes() = {4, 10};
    level.TargetIndexes() = {5, 1};
    Camera& camera = *main.stage.screenshotCamera;

    // The first pair of sizes is the render target, the second the area read back from it.
    auto picture = main.screenshot->CaptureCamera(camera, 425, 573, 425, 573);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 425);
    EXPECT_EQ(picture->height(), 573);
    EXPECT_EQ(picture->format(), TextureFormat::RGB24);
    EXPECT_NEAR(glm::length(camera.transform().position() - Vector3(0, 101.3f, -0.8f)), 0.0f, 1e-4f);
    EXPECT_FALSE(camera.gameObject().activeSelf());
    EXPECT_EQ(camera.targetTexture, nullptr);
    // A real picture of the shop: many colours, not one clear colour.
    std::set<std::uint32_t> colours;
    // Every 16th pixel gives 27 columns by 36 rows, 972 samples.
    for (int y = 0; y < picture->height(); y += 16)
        for (int x = 0; x < picture->width(); x += 16) {
            // Each channel is cut to 5 bits and packed into one 15-bit key, 0.5 becoming 15, so
            // tiny shading differences do not count as separate colours.
            const Color c = picture->getPixel(x, y);
            colours.insert(static_cast<std::uint32_t>(c.r * 31) << 10 |
                           static_cast<std::uint32_t>(c.g * 31) << 5 | static_cast<std::uint32_t>(c.b * 31));
        }
    EXPECT_GT(colours.size(), 8u);

    // A smaller read than the target is the target's lower-left corner.
    auto corner = main.screenshot->CaptureCamera(camera, 64, 64, 16, 8);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->width(), 16);
    EXPECT_EQ(corner->height(), 8);
    h.engine.setDisplay(nullptr);
}

}  // namespace
}  // namespace atelier
