/*
 * Checks that the atlas loader answers requests for a sprite atlas by tag between Initialize and
 * Dispose, and that it hands out the same atlas object as a direct load. Requests go through the
 * one request point of Resources, where the loader installs its handler; the last test takes the
 * same path in the running game.
 */
#include "level/Module_AtlasLoader.h"

#include <gtest/gtest.h>

#include "platform/resources/log_capture.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

// Knows one atlas, "UI", holding one picture; another picture name gives nullopt, and another
// atlas is unknown to the registry.
std::shared_ptr<ContentRegistry> atlasRegistry() {
    auto registry = std::make_shared<ContentRegistry>();
    registry->addSpriteAtlas("UI", [](Resources&) {
        return std::make_shared<SpriteAtlas>("UI", [](std::string_view name) -> std::optional<SpritePicture> {
            if (name != "PaintColor_1") return std::nullopt;
            SpritePicture picture;
            // A picture of 4 by 4 pixels with four bytes each needs 4 * 4 * 4 = 64 bytes.
            picture.pixels = PixelImage{4, 4, std::vector<std::uint8_t>(64, 255)};
            return picture;
        });
    });
    return registry;
}

TEST(AtlasLoader, AnswersAtlasRequestsOnlyWhileInitialised) {
    testing::LogCapture log;
    Resources resources(atlasRegistry());
    Module_AtlasLoader loader(resources);
    int answers = 0;
    SpriteAtlasPtr got;
    // The result tells whether a handler took the request, not whether the atlas exists: "Missing"
    // gives true and a null atlas. The callback has run by the time the request returns, so the
    // tests can read got at once.
    auto ask = [&](const std::string& tag) {
        return resources.atlasRequests().request(tag, [&](SpriteAtlasPtr atlas) {
            ++answers;
            got = std::move(atlas);
        });
    };

    EXPECT_FALSE(ask("UI"));  // nobody answers before initialisation
    EXPECT_EQ(answers, 0);

    loader.Initialize();
    EXPECT_TRUE(ask("UI"));
    ASSERT_EQ(answers, 1);
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(got->Has("PaintColor_1"));
    EXPECT_EQ(got, resources.loadSpriteAtlas("UI"));  // loaded once, shared

    EXPECT_TRUE(ask("Missing"));  // answered with none; the name is logged
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(log.count("sprite atlas 'Missing': unknown asset"), 1);

    loader.Dispose();
    EXPECT_FALSE(resources.atlasRequests().hasHandler());
    EXPECT_FALSE(ask("UI"));
    EXPECT_EQ(answers, 2);
}

TEST(AtlasLoader, DisposingAnOldLoaderKeepsTheNewerHandler) {
    Resources resources(atlasRegistry());
    Module_AtlasLoader first(resources), second(resources);
    first.Initialize();
    second.Initialize();
    // Both loaders use the same request point, and the second has taken it over. Dispose must
    // therefore remove the handler only if it is its own, or the newer loader would stop
    // answering.
    first.Dispose();
    EXPECT_TRUE(resources.atlasRequests().hasHandler());
}

TEST(AtlasLoader, InTheGameAnAtlasAskedForByTagIsTheOneThePanelsDraw) {
    testing::GameHarness h;
    h.start();
    h.frames(2);
    SpriteAtlasPtr got;
    ASSERT_TRUE(h.game->initScene()->resources->atlasRequests().request(
        "SpriteAtlas_UI", [&got](SpriteAtlasPtr atlas) { got = std::move(atlas); }));
    ASSERT_NE(got, nullptr);
    // Comparing the pointers proves that one atlas is shared; two equal copies would fail here.
    EXPECT_EQ(got, h.engine.panels().atlases().load("SpriteAtlas_UI"));
}

}  // namespace
}  // namespace atelier
