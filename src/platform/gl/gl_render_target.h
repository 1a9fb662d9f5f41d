#pragma once
#include <glm/vec2.hpp>

#include "platform/render/display.h"

namespace atelier {

// An offscreen framebuffer with an RGBA8 colour texture and a 24-bit depth / 8-bit stencil buffer, any size
// the driver allows. Create, use and destroy it with the same GL context current.
class GlRenderTarget {
  public:
    // Throws GlError when the size is empty or too large for the driver, or the framebuffer is incomplete.
    explicit GlRenderTarget(glm::ivec2 size);
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    glm::ivec2 size() const { return size_; }
    unsigned int framebuffer() const { return framebuffer_; }
    unsigned int colorTexture() const { return colorTexture_; }

    // Makes this the framebuffer drawn to and read from, with a viewport covering all of it.
    void bind() const;
    // Back to the context's default framebuffer (a window's back buffer).
    static void bindDefault();

    // Copies the colour pixels 1:1 into a rectangle of another framebuffer (0: the window's back buffer),
    // whose bottom-left corner is at (x, y). Throws GlError if GL reports an error.
    void blitTo(unsigned int targetFramebuffer, int x, int y) const;
    // Stretches the colour pixels over the whole of `target`, filtered, and leaves `target` bound. Throws
    // GlError if GL reports an error.
    void stretchTo(const GlRenderTarget& target) const;

    // Forgets the GL names without deleting them, for when their context is already gone.
    void abandon() { framebuffer_ = colorTexture_ = depthStencil_ = 0; }

    // The colour pixels, rows from the top down. Throws GlError if the read fails.
    PixelImage readPixels() const;

  private:
    glm::ivec2 size_;
    unsigned int framebuffer_ = 0;
    unsigned int colorTexture_ = 0;
    unsigned int depthStencil_ = 0;
};

}  // namespace atelier
