#pragma once
#include <glm/vec2.hpp>

#include "platform/render/display.h"

namespace atelier {

// Draws a frame on the CPU: the background, then the overlay quads in order with alpha blending, mapped from
// the reference canvas exactly as the GL renderer maps them (a pixel is covered when its centre lies inside a
// triangle; shared edges are drawn once). Textures are sampled bilinearly with premultiplied alpha, as the GL
// renderer does. Used when no GL context can be had, so a headless screenshot still shows the frame.
// Alpha of the result is 255. An empty size gives an empty picture.
PixelImage rasterizeOverlay(glm::ivec2 size, Color background, const DrawList& overlay);

}  // namespace atelier
