// Rendered frames checked by simple measures: which side is brighter, what mixes, what darkens.
#include "platform/gl/gl_scene_renderer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gl/gl_shadow_map.h"
#include "platform/gl/scene_render_fixture.h"
#include "platform/render/graphics.h"
#include "platform/render/shader_catalog.h"

namespace atelier {
namespace {

using testing::Rgb;

class GlSceneRendererTest : public testing::SceneRenderTest {
  protected:
    // The camera 5 units before the origin looking at it (+z).
    void lookAtOrigin() { camera->transform().setPosition({0, 0, -5}); }
};

TEST_F(GlSceneRendererTest, ToonSphereIsBrighterOnTheLitSide) {
    lookAtOrigin();
    addLight({0, 90, 0});  // shines along +x: the light comes from the left of the picture
    addShape("Ball", meshes::sphere(1.5f), {0, 0, 0}, toon({1.0f, 0.55f, 0.7f, 1}));
    const PixelImage image = draw();
    const Rgb left = at(image, 48 - 20, 64);
    const Rgb right = at(image, 48 + 20, 64);
    EXPECT_GT(brightness(left), brightness(right) + 60);
    // Toon colours stay bright on the shaded side: the shade is a colour, not black.
    EXPECT_GT(brightness(right), 250);
    EXPECT_GT(left[0], left[1]);                      // still pink
    EXPECT_TRUE(near(at(image, 2, 2), {0, 0, 255}));  // the camera's clear colour round it
}

TEST_F(GlSceneRendererTest, RampSettingsShapeTheShade) {
    lookAtOrigin();
    addLight({0, 90, 0});
    auto material = toon(Color::white());
    material->setColor("_SColor", {0.2f, 0.2f, 0.2f, 1});
    material->setColor("_HColor", {1, 1, 1, 1});
    addShape("Ball", meshes::sphere(1.5f), {0, 0, 0}, material);
    const Rgb darkShade = at(draw(), 48 + 30, 64);
    material->setColor("_SColor", {0.8f, 0.8f, 0.8f, 1});
    const Rgb lightShade = at(draw(), 48 + 30, 64);
    EXPECT_GT(brightness(lightShade), brightness(darkShade) + 200);
    // Emission adds light of its own only with its keyword.
    material->setColor("_SColor", {0.2f, 0.2f, 0.2f, 1});
    material->setColor("_EmissionColor", {0, 0.5f, 0, 1});
    const Rgb noKeyword = at(draw(), 48 + 30, 64);
    material->enableKeyword("_EMISSION");
    const Rgb glowing = at(draw(), 48 + 30, 64);
    EXPECT_TRUE(near(noKeyword, darkShade, 2));
    EXPECT_GT(glowing[1], noKeyword[1] + 60);
}

TEST_F(GlSceneRendererTest, AHighlightShowsOnlyWithAHighlightColour) {
    lookAtOrigin();
    addLight({0, 0, 0}, LightShadows::None);  // from behind the camera: the highlight sits in the middle
    auto material = toon({0.4f, 0.4f, 0.4f, 1});
    material->setFloat("_Glossiness", 0.8f);
    addShape("Ball", meshes::sphere(1.5f), {0, 0, 0}, material);
    material->setColor("_SpecColor", Color::black());
    const PixelImage plain = draw();
    material->setColor("_SpecColor", {0, 0.5f, 0, 1});
    const PixelImage shiny = draw();
    // The highlight adds its colour in the middle and leaves the rim of the ball as it was.
    EXPECT_GT(at(shiny, 48, 64)[1], at(plain, 48, 64)[1] + 80);
    EXPECT_NEAR(at(shiny, 48, 64)[0], at(plain, 48, 64)[0], 1);
    EXPECT_TRUE(near(at(shiny, 48 + 26, 64), at(plain, 48 + 26, 64), 1));
}

TEST_F(GlSceneRendererTest, AlphaModesMixWithWhatIsBehind) {
    lookAtOrigin();
    struct Case {
        const char* name;
        int src, dst, zWrite;
        const char* keyword;
        int queue;
        float alpha;
        Rgb expected;
    };
    const Case cases[] = {
        {"fade", 5, 10, 0, "_ALPHABLEND_ON", 3000, 0.5f, {128, 0, 128}},
        {"premultiplied", 1, 10, 0, "_ALPHAPREMULTIPLY_ON", 3000, 0.5f, {128, 0, 128}},
        {"cutout below the cut", 1, 0, 1, "_ALPHATEST_ON", 2450, 0.3f, {0, 0, 255}},
        {"cutout above the cut", 1, 0, 1, "_ALPHATEST_ON", 2450, 0.7f, {255, 0, 0}},
        {"opaque ignores alpha", 1, 0, 1, "", -1, 0.5f, {255, 0, 0}},
    };
    auto material = unlit(Color::white());
    addShape("Card", meshes::quad(4, 4), {0, 0, 0}, material);
    for (const Case& c : cases) {
        Material fresh("Unlit");
        *material = fresh;
        material->setColor({1, 0, 0, c.alpha});
        material->setInt("_SrcBlend", c.src);
        material->setInt("_DstBlend", c.dst);
        material->setInt("_ZWrite", c.zWrite);
        if (*c.keyword) material->enableKeyword(c.keyword);
        material->setRenderQueue(c.queue);
        EXPECT_TRUE(near(at(draw(), 48, 64), c.expected, 3)) << c.name;
    }
}

TEST_F(GlSceneRendererTest, SeeThroughThingsDrawAfterSolidOnesFarthestFirst) {
    lookAtOrigin();
    auto glass = unlit({0, 1, 0, 0.5f});
    glass->setInt("_SrcBlend", 5);
    glass->setInt("_DstBlend", 10);
    glass->setInt("_ZWrite", 0);
    glass->setRenderQueue(kRenderQueueTransparent);
    // Created first and nearest: drawn last anyway, over the wall behind it.
    addShape("Glass", meshes::quad(2, 2), {0, 0, -1}, glass);
    addShape("Wall", meshes::quad(6, 6), {0, 0, 1}, unlit({1, 0, 0, 1}));
    EXPECT_TRUE(near(at(draw(), 48, 64), {128, 128, 0}, 3));
}

TEST_F(GlSceneRendererTest, ShadowsDarkenTheFloorUnderAnObject) {
    camera->transform().setPosition({0, 5, -5});
    camera->transform().setEulerAngles({45, 0, 0});
    GameObject& sun = addLight({60, 30, 0});
    addShape("Floor", meshes::plane(20, 20), {0, 0, 0}, toon({0.95f, 0.95f, 0.9f, 1}));
    addShape("Block", meshes::box({1, 1, 1}), {0, 1.2f, 0}, toon({0.4f, 0.7f, 1.0f, 1}));
    const PixelImage withShadow = draw();
    light->shadows = LightShadows::None;
    const PixelImage without = draw();
    int darker = 0;
    int brighter = 0;
    for (std::size_t i = 0; i < withShadow.rgba.size(); i += 4) {
        if (withShadow.rgba[i] + 30 < without.rgba[i]) ++darker;
        if (withShadow.rgba[i] > without.rgba[i] + 3) ++brighter;
    }
    EXPECT_GT(darker, 100);  // a visible patch, not a few stray pixels
    EXPECT_EQ(brighter, 0);

    // Beyond the light's shadow distance there are none.
    light->shadows = LightShadows::Soft;
    light->shadowDistance = 0.2f;
    EXPECT_NEAR(meanBrightness(draw()), meanBrightness(without), 0.5);
    (void)sun;
}

TEST_F(GlSceneRendererTest, TheLightsDepthPictureIsDrawnWhereverTheViewCanReadIt) {
    // The views the game uses: close and wide, tilted, from the side; a light from above at a slant.
    struct Case {
        Vector3 position;
        Vector3 euler;
        float fieldOfView;
    };
    addLight({60, 30, 0});
    GlShadowMap map;
    for (const Case c : {Case{{0, 1.5f, -1.2f}, {10, 0, 0}, 25.0f}, Case{{0, 5, -5}, {45, 0, 0}, 60.0f},
                         Case{{4, 2, 1}, {15, -90, 0}, 40.0f}}) {
        camera->transform().setPosition(c.position);
        camera->transform().setEulerAngles(c.euler);
        camera->fieldOfView = c.fieldOfView;
        const float aspect = 9.0f / 16.0f;
        ASSERT_TRUE(map.fit(*light, *camera, aspect));
        const glm::ivec4 rect = map.drawnRect();
        EXPECT_LT(rect.z * rect.w, map.size() * map.size()) << "the slice never needs the whole square here";
        // Points all through the view up to the shadow distance, each with the filter's reach round it,
        // land inside the drawn part of the map.
        const glm::mat4 toMap = map.worldToShadow();
        const float nearPlane = std::max(camera->nearClipPlane, 1e-4f);
        for (int i = 0; i <= 8; ++i) {
            const float distance = nearPlane + (map.distance() - nearPlane) * static_cast<float>(i) / 8.0f;
            const auto corners = camera->frustumCorners(distance, aspect);
            for (float u = 0.0f; u <= 1.0f; u += 0.25f) {
                for (float v = 0.0f; v <= 1.0f; v += 0.25f) {
                    const Vector3 p =
                        glm::mix(glm::mix(corners[0], corners[1], u), glm::mix(corners[2], corners[3], u), v);
                    const glm::vec2 texel =
                        glm::vec2(toMap * glm::vec4(p, 1.0f)) * static_cast<float>(map.size());
                    EXPECT_GE(texel.x - 2.0f, static_cast<float>(rect.x)) << i << " " << u << " " << v;
                    EXPECT_GE(texel.y - 2.0f, static_cast<float>(rect.y)) << i << " " << u << " " << v;
                    EXPECT_LE(texel.x + 2.0f, static_cast<float>(rect.x + rect.z))
                        << i << " " << u << " " << v;
                    EXPECT_LE(texel.y + 2.0f, static_cast<float>(rect.y + rect.w))
                        << i << " " << u << " " << v;
                }
            }
        }
    }
}

// How much darker `shaded` is than `lit` over the whole picture (red channel, 0-255 a pixel).
long shadowDarkening(const PixelImage& lit, const PixelImage& shaded) {
    long sum = 0;
    for (std::size_t i = 0; i < lit.rgba.size(); i += 4) sum += std::max(0, lit.rgba[i] - shaded.rgba[i]);
    return sum;
}

TEST_F(GlSceneRendererTest, ShadowsFadeOutOverTheLastFifthOfTheShadowDistance) {
    // The block's shadow falls 7 to 8 units from the camera; the floor reaches far beyond.
    camera->transform().setPosition({0, 5, -5});
    camera->transform().setEulerAngles({45, 0, 0});
    addLight({60, 30, 0});
    addShape("Floor", meshes::plane(20, 20), {0, 0, 0}, toon({0.95f, 0.95f, 0.9f, 1}));
    addShape("Block", meshes::box({1, 1, 1}), {0, 1.2f, 0}, toon({0.4f, 0.7f, 1.0f, 1}));
    light->shadows = LightShadows::None;
    const PixelImage without = draw();
    light->shadows = LightShadows::Soft;
    light->shadowDistance = 40.0f;  // the whole floor nearer than the fade
    const long full = shadowDarkening(without, draw());
    light->shadowDistance = 8.0f;  // the shadow about half way through the fade
    const long faded = shadowDarkening(without, draw());
    ASSERT_GT(full, 0);
    EXPECT_GT(faded, full / 5);
    EXPECT_LT(faded, full * 4 / 5);
}

// A room that holds still while a block moves through the light over it, with the room's things changed
// now and then: every frame starts from the room's kept picture where it can, and must come out exactly
// as if everything were drawn anew.
TEST_F(GlSceneRendererTest, FramesKeptFromTheStillRoomMatchFramesDrawnAnew) {
    camera->transform().setPosition({0, 4, -6});
    camera->transform().setEulerAngles({30, 0, 0});
    addLight({50, 20, 0});
    auto floorPicture = std::make_shared<Texture>(8, 8);
    auto floorMaterial = toon({0.95f, 0.95f, 0.9f, 1});
    floorMaterial->setMainTexture(floorPicture);
    addShape("Floor", meshes::plane(20, 20), {0, 0, 0}, floorMaterial);
    // A rug lying in the floor's plane: where the two meet at the same depth, the one drawn last wins.
    addShape("Rug", meshes::plane(3, 3), {-1, 0, 1}, toon({0.9f, 0.5f, 0.4f, 1}));
    GameObject& wall = addShape("Wall", meshes::box({12, 6, 0.2f}), {0, 3, 3}, toon({0.8f, 0.9f, 1, 1}));
    GameObject& block = addShape("Block", meshes::box({1, 1, 1}), {-2, 1.2f, 0}, toon({0.4f, 0.7f, 1.0f, 1}));
    auto glass = unlit({1, 1, 1, 0.4f});
    glass->setFloat("_SrcBlend", 5);  // source alpha
    glass->setFloat("_DstBlend", 10);  // one minus source alpha
    glass->setFloat("_ZWrite", 0);
    glass->setRenderQueue(3000);
    addShape("Glass", meshes::box({1, 2, 0.1f}), {2, 1, -1}, glass);

    // The same afternoon frame by frame: the block slides, stops, slides again; the wall turns pink;
    // the floor is painted; the camera takes a step.
    const auto pose = [&](int frame) {
        if (frame == 0) {
            floorPicture->fill(Color::white());
            wall.getComponent<MeshRenderer>()->sharedMaterial()->setColor({0.8f, 0.9f, 1, 1});
            camera->transform().setPosition({0, 4, -6});
        }
        const int moving = frame < 30 ? frame : (frame < 45 ? 30 : frame - 15);
        block.transform().setPosition({-2.0f + 0.1f * static_cast<float>(moving), 1.2f, 0});
        if (frame == 18) wall.getComponent<MeshRenderer>()->sharedMaterial()->setColor({1, 0.7f, 0.8f, 1});
        if (frame == 24 || frame == 40) floorPicture->setPixel(frame / 8, 3, Color::black());
        if (frame == 36) camera->transform().setPosition({0.3f, 4, -6});
    };
    constexpr int kFrames = 60;
    std::vector<PixelImage> kept;
    for (int frame = 0; frame < kFrames; ++frame) {
        pose(frame);
        kept.push_back(draw());
    }

    // The same frames drawn with nothing kept, by a display of their own.
    ::setenv("ATELIER_STILL_VIEW", "0", 1);  // read when the display first draws
    struct Unset {
        ~Unset() { ::unsetenv("ATELIER_STILL_VIEW"); }
    } unset;
    HeadlessDisplay anew(size);
    for (int frame = 0; frame < kFrames; ++frame) {
        pose(frame);
        anew.drawFrame(&scene, Color::black(), {});
        const PixelImage expected = anew.readPixels();
        int differing = 0;
        for (std::size_t i = 0; i < expected.rgba.size(); ++i) differing += expected.rgba[i] != kept[frame].rgba[i];
        EXPECT_EQ(differing, 0) << "frame " << frame;
    }
    // The block's shadow really crosses the kept room: the first frames differ from one another.
    EXPECT_NE(kept[5].rgba, kept[25].rgba);
}

TEST_F(GlSceneRendererTest, CamerasDrawByDepthAndCullByLayer) {
    lookAtOrigin();
    camera->backgroundColor = {1, 0, 0, 1};
    GameObject& second = scene.createObject("Inset");
    second.transform().setPosition({0, 0, -5});
    Camera& inset = second.addComponent<Camera>();
    inset.depth = 1;
    inset.rect = {0, 0, 0.5f, 1};  // left half
    inset.backgroundColor = {0, 0, 1, 1};
    camera->depth = 0;
    GameObject& card = addShape("Card", meshes::quad(20, 20), {0, 0, 0}, unlit({0, 1, 0, 1}));
    card.setLayer(5);
    inset.cullingMask = ~(1u << 5);
    const PixelImage image = draw();
    EXPECT_TRUE(near(at(image, 10, 64), {0, 0, 255}));  // the inset sees no layer 5
    EXPECT_TRUE(near(at(image, 80, 64), {0, 255, 0}));  // the main camera does
}

TEST_F(GlSceneRendererTest, TextureChangesReachTheScreen) {
    lookAtOrigin();
    auto picture = std::make_shared<Texture>(8, 8, Color{1, 0, 0, 1});
    auto material = unlit(Color::white());
    material->setMainTexture(picture);
    addShape("Card", meshes::quad(20, 20), {0, 0, 0}, material);
    EXPECT_TRUE(near(at(draw(), 48, 64), {255, 0, 0}));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) picture->setPixel(x, y, {1, 1, 0, 1});
    EXPECT_TRUE(near(at(draw(), 48, 64), {255, 255, 0}));
}

TEST_F(GlSceneRendererTest, NormalMapsTiltTheLight) {
    lookAtOrigin();
    addLight({0, 90, 0});  // from the left
    auto material = toon(Color::white());
    addShape("Card", meshes::quad(20, 20), {0, 0, 0}, material);
    const int flat = brightness(at(draw(), 48, 64));
    // Normals leaning left (towards the light) and right (away), stored as n * 0.5 + 0.5.
    auto leaning = [&](float x) {
        auto map = std::make_shared<Texture>(4, 4, Color{x * 0.5f + 0.5f, 0.5f, 0.85f, 1});
        material->setTexture("_BumpMap", map);
        material->enableKeyword("_NORMALMAP");
        return brightness(at(draw(), 48, 64));
    };
    EXPECT_GT(leaning(-0.7f), flat + 60);
    EXPECT_LT(leaning(0.7f), flat - 60);
    material->disableKeyword("_NORMALMAP");
    EXPECT_EQ(brightness(at(draw(), 48, 64)), flat);
}

TEST_F(GlSceneRendererTest, GraphicsRendersOneCameraIntoATargetAndReadsItBack) {
    lookAtOrigin();
    addShape("Card", meshes::quad(2, 2), {0, 0, 0}, unlit({1, 1, 0, 1}));
    camera->backgroundColor = {0, 1, 0, 1};
    camera->gameObject().setActive(false);  // a photo camera waits switched off
    Graphics graphics;
    graphics.setDisplay(display.get());
    auto target = std::make_shared<RenderTexture>(64, 48, 3);
    camera->targetTexture = target;
    ASSERT_TRUE(graphics.render(*camera));
    const auto picture = graphics.readPixels(*target, {0, 0, 32, 24});
    ASSERT_EQ(picture->width(), 32);
    ASSERT_EQ(picture->height(), 24);
    EXPECT_EQ(picture->format(), TextureFormat::RGB24);
    EXPECT_EQ(picture->getPixel(1, 1), (Color{0, 1, 0, 1}));  // the lower-left corner is background
    const auto whole = graphics.readPixels(*target, {0, 0, 64, 48});
    const Color middle = whole->getPixel(32, 24);
    EXPECT_GT(middle.r, 0.9f);
    EXPECT_GT(middle.g, 0.9f);
    EXPECT_LT(middle.b, 0.1f);
    // A texture never drawn here reads as the fallback colour.
    const RenderTexture other(8, 8);
    EXPECT_EQ(graphics.readPixels(other, {0, 0, 8, 8})->getPixel(0, 0), Color::black());
}

}  // namespace
}  // namespace atelier
