/*
 * Drives StillObjects over a scene with one box to check when the box counts as still and when the
 * digest changes. Each simulated frame collects a snapshot of the scene, hands it to update and
 * then empties the texture's dirty rectangle, in that order. Every test builds its own stage, so
 * nothing settled in one carries over to another. A change has to show in the very frame it
 * happens, and the box must then go through kSettleFrames unchanged frames before it counts as
 * still again.
 */
#include "platform/render/still_objects.h"

#include <functional>

#include <gtest/gtest.h>

#include "platform/render/mesh_builders.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace atelier {
namespace {

// A scene with one box drawn by a renderer of its own material and texture.
struct StillStage {
    StillStage() {
        GameObject& object = scene.createObject("Box");
        mesh = meshes::box({1, 1, 1});
        texture = std::make_shared<Texture>(4, 4);
        auto material = std::make_shared<Material>("Toon");
        material->setMainTexture(texture);
        renderer = &object.addComponent<MeshRenderer>(mesh, material);
    }
    // Frames until the box counts as still, or -1 past `limit`.
    int framesToSettle(int limit = 50) {
        // The count starts anew with each call, so the result depends on what update saw before:
        // kSettleFrames + 1 on a new stage, whose first frame has nothing to compare with, but
        // kSettleFrames when stillNow has already passed on the changed frame.
        for (int frame = 1; frame <= limit; ++frame) {
            const SceneSnapshot snapshot = collectScene(scene);
            still.update(snapshot);
            texture->takeDirtyRect();  // as a renderer does once it has drawn the changes
            if (still.isStill(snapshot.objects.front())) return frame;
        }
        return -1;
    }
    bool stillNow(const std::function<void()>& change = {}) {
        if (change) change();
        const SceneSnapshot snapshot = collectScene(scene);
        still.update(snapshot);
        texture->takeDirtyRect();
        // With its renderer disabled the box is not in the snapshot, and front() on an empty list
        // is undefined, so an absent box reads as not still.
        return !snapshot.objects.empty() && still.isStill(snapshot.objects.front());
    }

    Scene scene;
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Texture> texture;
    MeshRenderer* renderer = nullptr;
    StillObjects still;
};

TEST(StillObjectsTest, AnObjectIsStillOnceItDrewTheSameForAWhileAndMovingAgainTheFrameItChanges) {
    struct Case {
        const char* what;
        std::function<void(StillStage&)> change;
    };
    const Case cases[] = {
        {"moved", [](StillStage& s) { s.renderer->transform().setPosition({0, 0.01f, 0}); }},
        {"material colour", [](StillStage& s) { s.renderer->material()->setColor({1, 0, 0, 1}); }},
        {"material keyword", [](StillStage& s) { s.renderer->material()->enableKeyword("_EMISSION"); }},
        {"texture painted", [](StillStage& s) { s.texture->setPixel(1, 1, Color::black()); }},
        {"texture swapped",
         [](StillStage& s) {
             // The stage's own pointer is replaced as well, so that later frames empty the dirty
             // rectangle of the new texture and not of the old one.
             s.texture = std::make_shared<Texture>(4, 4);
             s.renderer->material()->setMainTexture(s.texture);
         }},
        {"texture filter", [](StillStage& s) { s.texture->filterMode = FilterMode::Point; }},
        {"mesh changed", [](StillStage& s) { s.mesh->markChanged(); }},
        {"shadow switch", [](StillStage& s) { s.renderer->receiveShadows = false; }},
        {"property block", [](StillStage& s) {
             MaterialPropertyBlock block;
             block.setFloat("_RimMin", 0.2f);
             s.renderer->setPropertyBlock(block);
         }},
        {"layer", [](StillStage& s) { s.renderer->gameObject().setLayer(5); }},
    };
    for (const Case& c : cases) {
        StillStage stage;
        EXPECT_EQ(stage.framesToSettle(), StillObjects::kSettleFrames + 1) << c.what;
        const std::uint64_t settled = stage.still.digest();
        EXPECT_TRUE(stage.stillNow()) << c.what;
        EXPECT_EQ(stage.still.digest(), settled) << c.what;
        EXPECT_FALSE(stage.stillNow([&] { c.change(stage); })) << c.what;
        EXPECT_NE(stage.still.digest(), settled) << c.what;
        // Left alone again, it settles again.
        EXPECT_EQ(stage.framesToSettle(), StillObjects::kSettleFrames) << c.what;
    }
}

TEST(StillObjectsTest, ATexturePaintedEveryFrameNeverSettles) {
    StillStage stage;
    ASSERT_GT(stage.framesToSettle(), 0);
    for (int frame = 0; frame < 3 * StillObjects::kSettleFrames; ++frame) {
        // The column stays within the 4-pixel width. From frame 4 on, black is painted over black,
        // so a write counts as a change even where the pixel keeps its value.
        EXPECT_FALSE(stage.stillNow([&] { stage.texture->setPixel(frame % 4, 0, Color::black()); })) << frame;
    }
}

TEST(StillObjectsTest, AStillObjectLeavingTheFrameChangesTheDigest) {
    StillStage stage;
    ASSERT_GT(stage.framesToSettle(), 0);
    const std::uint64_t settled = stage.still.digest();
    EXPECT_FALSE(stage.stillNow([&] { stage.renderer->enabled = false; }));
    EXPECT_NE(stage.still.digest(), settled);
    // Back after a frame away, it has to settle from the start.
    EXPECT_FALSE(stage.stillNow([&] { stage.renderer->enabled = true; }));
    EXPECT_EQ(stage.framesToSettle(), StillObjects::kSettleFrames);
    // The digest follows from what is still now and not from how it got there: the same unchanged
    // box gives the same value as before it left.
    EXPECT_EQ(stage.still.digest(), settled);
}

}  // namespace
}  // namespace atelier
