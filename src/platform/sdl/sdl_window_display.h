#pragma once
#include <cstdint>
#include <memory>

#include "platform/render/display.h"

namespace atelier {

class SdlWindow;

// Draws frames into the window's letter-boxed game view. Each frame is drawn into an offscreen target of the
// view's size and copied to the window with black bars around it, so readPixels() always has the frame
// just drawn, whether or not it was presented. Where frames take longer than a thirtieth of a second the 3D
// scene is drawn smaller and scaled up, the interface at full size (see RenderScaleGovernor);
// ATELIER_RENDER_SCALE fixes that scale instead (1: always the full picture, as for comparing looks). On a
// software rasteriser a presented frame is shown during the next drawFrame, once that frame's shadows are
// drawing (or before it copies itself to the window): the CPU's start of a frame then overlaps the end of
// the one before, at the cost of showing each frame that much later. The window must outlive the display.
class SdlWindowDisplay : public IDisplay {
  public:
    // Throws GlError if the renderer can't be set up on the window's context.
    explicit SdlWindowDisplay(SdlWindow& window);
    ~SdlWindowDisplay() override;
    SdlWindowDisplay(const SdlWindowDisplay&) = delete;
    SdlWindowDisplay& operator=(const SdlWindowDisplay&) = delete;

    glm::ivec2 viewSize() const override;
    // Nothing is drawn while the view has no area (a minimised window). GL errors are logged, not thrown.
    using IDisplay::drawFrame;
    void drawFrame(Scene* scene, Color background, const DrawList& overlay) override;
    void present() override;
    // The last drawn frame, rows top-down; black at the current view size before the first frame.
    PixelImage readPixels() override;
    bool renderCamera(Camera& camera) override;
    std::optional<PixelImage> readRenderTexture(const RenderTexture& texture) override;
    // The share of the view's width and height the 3D scene is drawn at now (1: full size).
    float renderScale() const;
    // Frames swapped onto the window so far.
    std::uint64_t framesShown() const;
    // Whether presented frames are shown during the next drawFrame (a software rasteriser).
    bool showsFramesLate() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace atelier
