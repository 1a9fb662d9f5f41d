#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/math/color.h"
#include "platform/render/draw_list.h"

namespace atelier {

// Clears the current framebuffer and draws the flat overlay rectangles over it with alpha blending, mapping
// the 720 x 1280 reference canvas onto the viewport (matched on width). Its shader is compiled once, when
// the renderer is made; make, use and destroy it with the same GL 3.3 core context current.
class GlOverlayRenderer {
  public:
    // Throws GlError (with the driver's log) if the shader can't be built.
    GlOverlayRenderer();
    ~GlOverlayRenderer();
    GlOverlayRenderer(const GlOverlayRenderer&) = delete;
    GlOverlayRenderer& operator=(const GlOverlayRenderer&) = delete;

    // Clears colour (to the given colour, opaque), depth and stencil of the whole bound framebuffer.
    // Throws GlError if GL reports an error.
    void clear(Color color);

    // Draws the rectangles in order over what is there. viewportSize is the size in pixels of the viewport
    // the caller has set. Throws GlError if GL reports an error.
    void draw(const DrawList& overlay, glm::ivec2 viewportSize);

    // Forgets the GL names without deleting them, for when their context is already gone.
    void abandon() { program_ = vertexArray_ = vertexBuffer_ = 0; }

  private:
    unsigned int program_ = 0;
    unsigned int vertexArray_ = 0;
    unsigned int vertexBuffer_ = 0;
    int scaleLocation_ = -1;
    std::vector<float> vertices_;  // kept between frames to avoid reallocating
};

}  // namespace atelier
