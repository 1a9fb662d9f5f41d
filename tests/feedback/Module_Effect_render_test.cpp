#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/MainSceneInstaller.h"
#include "feedback/Module_Effect.h"
#include "platform/headless/headless_display.h"
#include "platform/render/png_writer.h"
#include "screens/UIEffectPanel.h"
#include "shared/events/FeedbackEvents.h"
#include "support/game_harness.h"

namespace atelier {
namespace {

// Pixels in the box [x0, x1) x [y0, y1) (rows top-down) that changed clearly between two frames.
int changedPixels(const PixelImage& a, const PixelImage& b, int x0, int y0, int x1, int y1) {
    int changed = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 4;
            int d = 0;
            for (int c = 0; c < 3; ++c) d += std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
            if (d > 60) ++changed;
        }
    return changed;
}

// The words, the success burst and the unlock sparkle as the player sees them, over the start screen.
TEST(ModuleEffectRender, TheScreenEffectsDrawOverTheStage) {
    testing::GameHarness h;
    HeadlessDisplay display({720, 1280});
    h.engine.setDisplay(&display);
    h.start();
    ASSERT_TRUE(h.runUntil("@panel", "panel", "UIEffectPanel"));
    h.advance(1.0);
    h.engine.requestRender();
    h.frames(1);
    const PixelImage before = display.readPixels();

    Module_Effect& effect = *h.game->mainScene()->effect;
    effect.Create(Module_Effect::EffectType::Words, 0.0f);
    effect.Create(Module_Effect::EffectType::Success, 0.0f);
    Event_Effect_Unlock unlock;
    auto* panel = h.engine.panels().get<UIEffectPanel>(UIEffectPanel::kName);
    unlock.m_Pos = panel->Effect_Success()->transform().position() + glm::vec3(-180.0f, -260.0f, 0.0f);
    h.engine.bus().publish(unlock);
    h.advance(0.3);
    h.engine.requestRender();
    h.frames(1);
    const PixelImage after = display.readPixels();
    h.engine.setDisplay(nullptr);
    if (const char* dir = std::getenv("ATELIER_SCREENSHOT_DIR")) {
        writePng(std::string(dir) + "/effects_before.png", before);
        writePng(std::string(dir) + "/effects_after.png", after);
    }
    // The middle of the screen lights up with the burst and the words above it.
    EXPECT_GT(changedPixels(before, after, 160, 300, 560, 900), 400 * 600 / 20);
}

}  // namespace
}  // namespace atelier
