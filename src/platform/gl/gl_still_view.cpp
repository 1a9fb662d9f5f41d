/*
 * Decides from a digest whether a view's still objects can be copied instead of drawn, and owns
 * the off-screen copies this needs. next() runs once a frame; after Make, the still objects are
 * drawn between beginMaking() and made(), and after Restore, restoreInto() and restoreCasters()
 * copy them back. valid_ links the steps: made() sets it, and a new digest, a remake, drop() or
 * abandon() clears it.
 */
#include "platform/gl/gl_still_view.h"

#include <epoxy/gl.h>

#include "platform/gl/gl_render_target.h"
#include "platform/gl/gl_shadow_map.h"

namespace atelier {

GlStillView::GlStillView() = default;
GlStillView::~GlStillView() = default;

// Digests A, A, A, B give None, Make, Restore, None, provided made(A) follows the Make. B also
// clears valid_, so going back to A starts over with None.
GlStillView::Use GlStillView::next(std::uint64_t digest) {
    const bool steady = hasLast_ && last_ == digest;
    last_ = digest;
    // Without this flag, a first digest of 0 would match the initial last_ and pass for a steady
    // view.
    hasLast_ = true;
    if (valid_ && kept_ == digest) return Use::Restore;
    valid_ = false;
    return steady ? Use::Make : Use::None;
}

void GlStillView::beginMaking(glm::ivec2 targetSize, const glm::ivec4& rect, const glm::vec4& background) {
    // Stays false until made(), so an exception on the way leaves nothing to restore.
    valid_ = false;
    if (!picture_ || picture_->size() != targetSize) {
        picture_.reset();
        picture_ = std::make_unique<GlRenderTarget>(targetSize);
    }
    picture_->bind();
    glViewport(rect.x, rect.y, rect.z, rect.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x, rect.y, rect.z, rect.w);
    // glClear obeys the write masks, and a material drawn earlier may have turned depth writes
    // off.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(background.x, background.y, background.z, background.w);
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlStillView::made(std::uint64_t digest) {
    kept_ = digest;
    valid_ = picture_ != nullptr;
}

void GlStillView::restoreInto(const GlRenderTarget& target, const glm::ivec4& rect) const {
    // Same size, same formats, no scissor: the driver can copy the memory as it is.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_->framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer());
    // The blit takes two corners, not a size: a rect of (10, 20, 300, 200) runs to (310, 220).
    const int x1 = rect.x + rect.z;
    const int y1 = rect.y + rect.w;
    glBlitFramebuffer(rect.x, rect.y, x1, y1, rect.x, rect.y, x1, y1,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
}

void GlStillView::keepCasters(const GlShadowMap& map) {
    if (!casters_ || casters_->size() != map.size()) {
        casters_.reset();
        casters_ = std::make_unique<GlShadowMap>(map.size());
    }
    map.copyDrawnTo(*casters_);
}

void GlStillView::restoreCasters(const GlShadowMap& map) const {
    // Only a kept picture is restored, and its digest holds the map's size and drawn part.
    if (casters_) map.copyDrawnFrom(*casters_);
}

void GlStillView::drop() {
    valid_ = false;
    picture_.reset();
    casters_.reset();
}

void GlStillView::abandon() {
    // The copies must forget their GL names before reset() destroys them.
    if (picture_) picture_->abandon();
    if (casters_) casters_->abandon();
    picture_.reset();
    casters_.reset();
    valid_ = false;
}

}  // namespace atelier
