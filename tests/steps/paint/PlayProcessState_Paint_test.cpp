// The spray-painting step played through the finger: the first colour is chosen, the can grabbed and
// swept over the garment until it is painted, let go, and "next" moves the level on.
#include "steps/paint/PlayProcessState_Paint.h"

#include <gtest/gtest.h>

#include "character/ModelFacade.h"
#include "level/config/HtmlColor.h"
#include "platform/painting/paintable_surface.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"
#include "shared/settings/Module_LayerIndex.h"
#include "steps/PaintableCloth.h"
#include "steps/paint/held_tool_player.h"

namespace atelier {
namespace {

TEST(PaintStep, TheCanPaintsTheGarmentToOneHundredAndNextMovesTheLevelOn) {
    testing::HeldToolPlayer p;
    ASSERT_TRUE(p.startLevel("2+1+1_4_5", "Paint"));
    EXPECT_TRUE(p.h.find("Event_ChangeTitle", "Title", PlayProcessState_Paint::kTitle));
    EXPECT_EQ(p.level->NowPlayProcessState, PlayProcessStates::Paint);
    EXPECT_FALSE(p.data->StepComplete.value());
    Transform* can = p.tool("Paint_Base", "PaintModel");
    ASSERT_NE(can, nullptr);
    Transform* cloth = FirstClothPiece(*p.s->modelFacade);
    ASSERT_NE(cloth, nullptr);
    auto* surface = cloth->gameObject().getComponent<PaintableSurface>();
    ASSERT_TRUE(surface && surface->paintable());

    const float offset = PlayProcessState_Paint::kTouchOffset * static_cast<float>(Screen::height());
    p.sweep(*can, {0.0f, offset}, 60.0);
    EXPECT_EQ(p.data->Process.value(), 100);
    EXPECT_LE(p.largestClimb, 2) << "the figure climbs by at most two a tick";
    EXPECT_FALSE(p.everFell);
    EXPECT_FALSE(p.data->StepComplete.value()) << "only letting go completes the step";
    // The colour chosen first (colour 1 of the level document) is what landed.
    const Color pink = *ParseHtmlColor("#" + p.level->Colors().at(1));
    const Texture& texture = surface->paintable()->texture();
    int pinkTexels = 0;
    for (int y = 0; y < texture.height(); y += 4)
        for (int x = 0; x < texture.width(); x += 4) {
            const Color c = texture.getPixel(x, y);
            pinkTexels += std::abs(c.r - pink.r) < 0.03f && std::abs(c.g - pink.g) < 0.03f &&
                          std::abs(c.b - pink.b) < 0.03f;
        }
    EXPECT_GT(pinkTexels, texture.width() * texture.height() / 16 / 4);

    p.h.release();
    p.h.frames(2);
    EXPECT_TRUE(p.data->StepComplete.value());
    p.h.advance(1.0);
    const std::size_t before = p.h.all("Event_GameStateChange").size();
    ASSERT_TRUE(p.h.tap("Btn_Next"));
    p.h.advance(1.0);
    EXPECT_TRUE(p.h.find("Event_GameStateChange", "_GameStateChange", "Success"));
    EXPECT_GT(p.h.all("Event_GameStateChange").size(), before);
}

// A tap on the can, down and up within one frame: at most a dab's worth of paint, the step complete, and
// neither the spray's sound nor its haptic pulses keep running afterwards.
TEST(PaintStep, ACanLetGoInTheFrameItWasTakenLeavesNoLoopRunning) {
    testing::HeldToolPlayer p;
    ASSERT_TRUE(p.startLevel("2+1+1_4_5", "Paint"));
    Transform* can = p.tool("Paint_Base", "PaintModel");
    Transform* cloth = FirstClothPiece(*p.s->modelFacade);
    ASSERT_TRUE(can && cloth);
    auto* surface = cloth->gameObject().getComponent<PaintableSurface>();
    ASSERT_TRUE(surface && surface->paintable());
    PaintableTexture& paintable = *surface->paintable();

    const glm::vec2 rest = p.screenOf(*can);
    p.h.press(rest);
    p.h.release();
    p.h.frames(2);
    EXPECT_TRUE(p.data->StepComplete.value()) << "letting go of the can completes the step";
    const std::size_t haptics = p.h.all("@haptic").size();
    p.h.advance(2.0);
    EXPECT_FALSE(p.h.engine.audio().isPlaying(PlayProcessState_Paint::kSprayClip));
    EXPECT_EQ(p.h.all("@haptic").size(), haptics) << "no haptic pulse after the can is let go";
    EXPECT_LT(glm::distance(p.screenOf(*can), rest), 2.0f) << "the can went back to where it rested";
    // Where it rests nothing covers it, not even the "next" button the release brought in.
    p.h.press(rest);
    p.h.frames(3);
    EXPECT_TRUE(p.h.engine.audio().isPlaying(PlayProcessState_Paint::kSprayClip)) << "the can is held again";
    p.h.release();
    p.h.frames(2);
    EXPECT_EQ(p.h.find("Event_GameProcessNext"), nullptr);
    const std::vector<std::uint8_t>& now = paintable.texture().pixels();
    const std::vector<std::uint8_t>& start = paintable.startPixels();
    std::size_t changed = 0;
    for (std::size_t i = 0; i < now.size(); i += 4) changed += !std::equal(&now[i], &now[i] + 4, &start[i]);
    EXPECT_LE(changed, paintable.surface().coveredCount() / 50) << "the can stood away from the garment";
}

// The can held still over the garment: its spray flies from the spout to where the paint lands, below the
// finger by the touch offset, not off into the room.
TEST(PaintStep, TheSprayFliesFromTheCanToWhereThePaintLands) {
    testing::HeldToolPlayer p;
    ASSERT_TRUE(p.startLevel("2+1+1_4_5", "Paint"));
    Transform* can = p.tool("Paint_Base", "PaintModel");
    Transform* cloth = FirstClothPiece(*p.s->modelFacade);
    ASSERT_TRUE(can && cloth);
    Transform* sprayAt = can->find("Spray");
    ASSERT_NE(sprayAt, nullptr);
    auto* spray = sprayAt->gameObject().getComponent<ParticleSystem>();
    ASSERT_NE(spray, nullptr);

    const float offset = PlayProcessState_Paint::kTouchOffset * static_cast<float>(Screen::height());
    p.h.press(p.screenOf(*can));
    p.h.frames(1);
    p.h.advance(0.6);  // the view closes in on the garment for the held can
    // A point of the garment in the middle of the screen (the finger there does not turn her), and the finger
    // the touch offset away from it.
    const Camera& camera = *p.s->stage.mainCamera;
    const LayerMask cloths = layerBit(Module_LayerIndex{}.Cloth);
    auto paintPoint = [&](glm::vec2 finger) {
        return p.h.engine.physics().raycast(camera.screenPointToRay(finger + glm::vec2(0.0f, offset)), 100.0f,
                                            cloths);
    };
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    std::optional<glm::vec2> finger;
    for (float y = 0.3f * h; y < 0.8f * h && !finger; y += 0.02f * h)
        if (paintPoint({0.5f * w, y - offset})) finger = glm::vec2(0.5f * w, y - offset);
    ASSERT_TRUE(finger) << "no garment in the middle of the held view";
    p.h.drag(*finger, 0.3);
    p.h.advance(1.0);  // the can settles under the finger; the spray runs
    const std::optional<RaycastHit> hit = paintPoint(*finger);
    ASSERT_TRUE(hit) << "the paint lands on the garment";

    const glm::mat4 toWorld = sprayAt->localToWorldMatrix();
    const Vector3 from = sprayAt->position();
    const Vector3 toPaint = glm::normalize(hit->point - from);
    int flown = 0;
    for (const Particle& particle : spray->particles()) {
        if (particle.age < 0.1f) continue;  // still by the spout
        const Vector3 at = Vector3(toWorld * glm::vec4(particle.position, 1.0f));
        const float degrees =
            glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(at - from), toPaint), -1.0f, 1.0f)));
        EXPECT_LT(degrees, 12.0f) << "a puff of spray off the line to the paint";
        ++flown;
    }
    EXPECT_GT(flown, 10) << "the can sprays while held";
    p.h.release();
}

}  // namespace
}  // namespace atelier
