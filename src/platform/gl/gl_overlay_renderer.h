#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/math/color.h"
#include "platform/render/draw_list.h"

namespace atelier {

class GlProgram;

// Clears the current framebuffer and draws the overlay quads over it with alpha blending, mapping the
// 720 x 1280 reference canvas onto the viewport (matched on width). Textures of the list are uploaded on
// first use and again when their version changes; GL textures of CPU textures that are gone are released.
// Its shader is compiled once, when the renderer is made; make, use and destroy it with the same GL 3.3 core
// context current.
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

    // Draws the quads in order over what is there. viewportSize is the size in pixels of the viewport the
    // caller has set. Throws GlError if GL reports an error.
    void draw(const DrawList& overlay, glm::ivec2 viewportSize);

    // How many textures are uploaded now (for tests of the upload cache).
    std::size_t uploadedTextureCount() const { return textures_.size(); }
    // How many times texture pixels were sent to GL.
    std::uint64_t uploadCount() const { return uploads_; }

    // Forgets the GL names without deleting them, for when their context is already gone.
    void abandon();

  private:
    struct Uploaded {
        unsigned int name = 0;
        std::uint64_t version = 0;
        std::weak_ptr<const CpuTexture> source;
    };
    unsigned int textureFor(std::uint64_t id, const DrawList& overlay);
    void releaseUnused();

    std::unique_ptr<GlProgram> program_;
    unsigned int vertexArray_ = 0;
    unsigned int vertexBuffer_ = 0;
    unsigned int whiteTexture_ = 0;
    int scaleLocation_ = -1;
    int samplerLocation_ = -1;
    // One draw call: a run of quads with the same texture, as vertices of the frame's one upload.
    struct Batch {
        unsigned int texture = 0;
        int first = 0;
        int count = 0;
    };
    std::vector<float> vertices_;  // kept between frames to avoid reallocating
    std::vector<Batch> batches_;
    std::vector<std::uint8_t> staging_;
    std::map<std::uint64_t, Uploaded> textures_;
    std::uint64_t uploads_ = 0;
};

}  // namespace atelier
