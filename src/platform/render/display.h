#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/math/color.h"
#include "platform/render/draw_list.h"

namespace atelier {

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
    // Draws one frame: clears to the background colour, then the overlay rectangles (reference canvas units).
    virtual void drawFrame(Color background, const DrawList& overlay) = 0;
    // Shows the frame (swaps a window's buffers; nothing offscreen).
    virtual void present() = 0;
    // Reads back the last drawn frame of the game's view.
    virtual PixelImage readPixels() = 0;
};

}  // namespace atelier
