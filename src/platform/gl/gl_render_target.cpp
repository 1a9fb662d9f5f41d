/*
 * Owns an offscreen framebuffer with a colour texture and a depth-stencil buffer, both of one
 * fixed size. The constructor either completes all three objects or deletes them and throws. After
 * drawing through bind, the colour can be copied at its own size, stretched into another target or
 * read back to memory. The copies leave their destination bound, while readPixels puts the
 * previous read binding back. All of this needs the owning context current.
 */
#include "platform/gl/gl_render_target.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <epoxy/gl.h>

#include "platform/gl/gl_error.h"

namespace atelier {
namespace {

std::string sizeText(glm::ivec2 size) {
    return std::to_string(size.x) + " x " + std::to_string(size.y);
}

std::string statusName(GLenum status) {
    switch (status) {
        case GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT:
            return "incomplete attachment";
        case GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT:
            return "missing attachment";
        case GL_FRAMEBUFFER_UNSUPPORTED:
            return "unsupported format combination";
        case GL_FRAMEBUFFER_INCOMPLETE_MULTISAMPLE:
            return "incomplete multisample";
        default:
            return "status " + std::to_string(status);
    }
}

}  // namespace

GlRenderTarget::GlRenderTarget(glm::ivec2 size) : size_(size) {
    if (size.x <= 0 || size.y <= 0) throw GlError("render target " + sizeText(size) + ": the size is empty");
    takeGlErrors();  // start from clean flags so that a failure is ours
    GLint maxTexture = 0;
    GLint maxRenderbuffer = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    // One size serves both the texture and the renderbuffer, so the smaller limit decides: 16384
    // and 8192 allow 8192.
    const int limit = std::min(maxTexture, maxRenderbuffer);
    if (size.x > limit || size.y > limit) {
        throw GlError("render target " + sizeText(size) + ": larger than the driver's limit of " +
                      std::to_string(limit));
    }

    // Remembered so that making a target doesn't change where the caller is drawing.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);

    glGenTextures(1, &colorTexture_);
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps. This texture has a single level, so sampling
    // it would fail without this setting.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);

    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    // Asks about the framebuffer bound now, so it must come before the caller's binding is
    // restored.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));

    const std::string errors = takeGlErrors();
    // Both are checked because running out of memory may show up as an error flag rather than as a
    // status. The destructor won't run after the throw, so the names are deleted here.
    if (status != GL_FRAMEBUFFER_COMPLETE || !errors.empty()) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &depthStencil_);
        glDeleteTextures(1, &colorTexture_);
        std::string reason = status != GL_FRAMEBUFFER_COMPLETE ? statusName(status) : std::string();
        if (!errors.empty()) reason += (reason.empty() ? "" : ", ") + errors;
        throw GlError("render target " + sizeText(size) + ": framebuffer not usable (" + reason + ")");
    }
}

GlRenderTarget::~GlRenderTarget() {
    if (framebuffer_ == 0) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &depthStencil_);
    glDeleteTextures(1, &colorTexture_);
}

void GlRenderTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The viewport isn't part of a framebuffer's state, so it is set with each bind. bindDefault
    // leaves it alone, and the caller must set it for the window.
    glViewport(0, 0, size_.x, size_.y);
}

void GlRenderTarget::bindDefault() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderTarget::blitTo(unsigned int targetFramebuffer, int x, int y) const {
    takeGlErrors();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targetFramebuffer);
    // Scissoring also limits blits, so a leftover box would cut the copy short.
    glDisable(GL_SCISSOR_TEST);
    // Source and destination rectangles have the same size, so pixels are copied one to one with
    // (x, y) as the lower left corner.
    glBlitFramebuffer(0, 0, size_.x, size_.y, x, y, x + size_.x, y + size_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
    checkGl("copying the render target to the screen");
}

void GlRenderTarget::stretchTo(const GlRenderTarget& target) const {
    takeGlErrors();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer_);
    glDisable(GL_SCISSOR_TEST);
    // Linear filtering is allowed here because just the colour is copied; GL rejects it for depth
    // or stencil.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, target.size_.x, target.size_.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    // Leaves the larger or smaller destination ready to draw into, with its own viewport.
    target.bind();
    checkGl("scaling the render target up");
}

PixelImage GlRenderTarget::readPixels() const {
    PixelImage image;
    image.width = size_.x;
    image.height = size_.y;
    // Widened before multiplying so that large images don't overflow int.
    const std::size_t rowBytes = static_cast<std::size_t>(size_.x) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(size_.y));

    takeGlErrors();
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    // Keeps rows tightly packed to match rowBytes. With an alignment of 8, a 3 pixel row of 12
    // bytes would take 16 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // Restored before the check, so the caller's read binding is back even if checkGl throws.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    checkGl("reading back the render target");

    // GL hands rows bottom-up; pictures and PNG files go top-down.
    image.rgba.resize(bottomUp.size());
    for (int y = 0; y < size_.y; ++y) {
        // With a height of 3, output row 0 comes from GL row 2 and row 2 from GL row 0.
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * rowBytes,
                    bottomUp.data() + static_cast<std::size_t>(size_.y - 1 - y) * rowBytes, rowBytes);
    }
    return image;
}

}  // namespace atelier
