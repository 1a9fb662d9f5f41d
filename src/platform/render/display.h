#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/math/color.h"
#include "platform/render/draw_list.h"

namespace atelier {

class Camera;
class RenderTexture;
class Scene;

// Pixels of one rendered frame, RGBA8, rows from the top of the picture down (ready for PNG).
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Where frames are drawn: a window on the desktop, or an offscreen target headless.
class IDisplay {
  public:
    virtual ~IDisplay() = default;
    // Size in pixels of the game's view (the 9:16 letter-boxed area of a window; the offscreen target
    // headless).
    virtual glm::ivec2 viewSize() const = 0;
    // Draws one frame: the scene's cameras (those with a target texture into it, then the screen cameras
    // by depth; the background colour shows where no camera clears), then the overlay rectangles
    // (reference canvas units) over them. Without GL only the background and the overlay are drawn.
    virtual void drawFrame(Scene* scene, Color background, const DrawList& overlay) = 0;
    // A frame without a scene.
    void drawFrame(Color background, const DrawList& overlay) { drawFrame(nullptr, background, overlay); }
    // Shows the frame (swaps a window's buffers; nothing offscreen).
    virtual void present() = 0;
    // Reads back the last drawn frame of the game's view.
    virtual PixelImage readPixels() = 0;

    // Draws one camera now, outside the frame: into its target texture, else into the view (the next frame
    // replaces that). False when this display draws no 3D (no GL).
    virtual bool renderCamera(Camera& camera) {
        (void)camera;
        return false;
    }
    // A render texture's pixels, rows top-down; none when it was never drawn here or can't be read.
    virtual std::optional<PixelImage> readRenderTexture(const RenderTexture& texture) {
        (void)texture;
        return std::nullopt;
    }
};

}  // namespace atelier
