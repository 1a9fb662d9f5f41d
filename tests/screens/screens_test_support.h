#pragma once
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "app/InitSceneInstaller.h"
#include "platform/headless/headless_display.h"
#include "platform/render/png_writer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/game_harness.h"

namespace atelier::testing {

// A reward-ad service that never comes up: no ad is ever ready, so a screen's spinner keeps turning and
// every request ends with LoadFailed. Tests that answer a screen's ad messages themselves use it.
inline AdProfile AdsNeverReady() {
    AdProfile profile;
    profile.initSeconds = 1e9;
    return profile;
}

// Boots the game to its start screen (opened by the UI flow 0.2 s after InitMainScene).
inline UIPanel* RunToPanel(GameHarness& h, const char* panel, double limit = 10.0) {
    h.start();
    if (!h.runUntil("@panel", "panel", panel, limit)) return nullptr;
    return h.engine.panels().get(panel);
}

inline InitSceneServices& Services(GameHarness& h) {
    return *h.game->initScene();
}

inline int Count(const GameHarness& h, std::string_view type) {
    return static_cast<int>(h.all(type).size());
}

// How many times a clip was played, from the trace.
inline int SoundCount(const GameHarness& h, std::string_view clip) {
    int n = 0;
    for (const auto* line : h.all("@sound"))
        if (line->field("clip") == clip) ++n;
    return n;
}

inline std::string SpriteName(const Image* image) {
    return image && image->sprite ? image->sprite->name : std::string();
}

// The next frame drawn and read back from the headless display.
inline PixelImage Shot(GameHarness& h, HeadlessDisplay& display) {
    h.engine.requestRender();
    h.frames(1);
    return display.readPixels();
}

// The colour under a screen point (origin bottom-left, as the finger's).
inline Color PixelAt(const PixelImage& image, glm::vec2 at) {
    const int x = static_cast<int>(at.x);
    const int y = image.height - 1 - static_cast<int>(at.y);
    const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return Color::fromBytes(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]);
}

// Keeps a screenshot when ATELIER_SCREENSHOT_DIR names a folder.
inline void KeepScreenshot(const PixelImage& image, const std::string& name) {
    if (const char* dir = std::getenv("ATELIER_SCREENSHOT_DIR"))
        writePng(std::string(dir) + "/" + name, image);
}

}  // namespace atelier::testing
