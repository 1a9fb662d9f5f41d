#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/display.h"

namespace atelier {

// How a headless display gets its pixels. Auto tries EGL surfaceless, then SDL offscreen, then the CPU.
enum class HeadlessRenderPath { Auto, EglSurfaceless, SdlOffscreen, Software };

// Draws frames into an offscreen target of a fixed size (the 720 x 1280 reference size unless told). The GL
// context is made on the first drawFrame, so a headless run that never draws needs no GL at all. When no GL
// context can be had, frames are drawn on the CPU instead: pixels stay available, and the fallback is logged
// once; the CPU draws the background and the overlay, not the 3D scene. Destroy it on the thread that drew
// with it.
class HeadlessDisplay : public IDisplay {
  public:
    // Throws std::invalid_argument for a size that is empty or above 16384 on a side.
    explicit HeadlessDisplay(glm::ivec2 size = {720, 1280},
                             HeadlessRenderPath path = HeadlessRenderPath::Auto);
    ~HeadlessDisplay() override;
    HeadlessDisplay(const HeadlessDisplay&) = delete;
    HeadlessDisplay& operator=(const HeadlessDisplay&) = delete;

    glm::ivec2 viewSize() const override;
    using IDisplay::drawFrame;
    void drawFrame(Scene* scene, Color background, const DrawList& overlay) override;
    void present() override {}
    // The last drawn frame, rows top-down; black before the first frame.
    PixelImage readPixels() override;
    bool renderCamera(Camera& camera) override;
    std::optional<PixelImage> readRenderTexture(const RenderTexture& texture) override;

    // "none" before the first frame, then "EGL surfaceless", "SDL offscreen" or "software".
    std::string renderPathName() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace atelier
