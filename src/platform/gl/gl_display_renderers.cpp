/*
 * Draws a display's 3D scene, at full size or through a smaller target that is then stretched, and
 * keeps GL failures from stopping the frame. The public drawScene() overloads get the renderer
 * from scene(), catch GlError, pass it to report() and bind the target again. The scaled path and
 * the direct path both go through drawClearedScene(), which expects its target to be bound
 * already.
 */
#include "platform/gl/gl_display_renderers.h"

#include <glm/common.hpp>
#include <spdlog/spdlog.h>

#include "platform/gl/gl_error.h"
#include "platform/gl/gl_overlay_renderer.h"
#include "platform/gl/gl_render_target.h"
#include "platform/gl/gl_scene_renderer.h"

namespace atelier {

GlDisplayRenderers::GlDisplayRenderers(std::string displayName)
    : displayName_(std::move(displayName)), overlay_(std::make_unique<GlOverlayRenderer>()) {}

GlDisplayRenderers::~GlDisplayRenderers() = default;

GlSceneRenderer* GlDisplayRenderers::scene() {
    if (!scene_ && !sceneFailed_) {
        try {
            scene_ = std::make_unique<GlSceneRenderer>();
        } catch (const GlError& error) {
            sceneFailed_ = true;
            spdlog::error("{}: no 3D drawing ({})", displayName_, error.what());
        }
    }
    return scene_.get();
}

void GlDisplayRenderers::drawScene(Scene& scene, const GlRenderTarget& target) {
    GlSceneRenderer* renderer = this->scene();
    if (!renderer) return;
    try {
        renderer->drawScene(scene, target);
    } catch (const GlError& error) {
        report(error);
        target.bind();
    }
}

const GlRenderTarget* GlDisplayRenderers::scaledTargetFor(const GlRenderTarget& target, float scale) {
    // Written as negations so that NaN also means full size, along with scales of 1 and above or 0
    // and below.
    if (!(scale < 1.0f) || !(scale > 0.0f)) {
        scaled_.reset();
        return nullptr;
    }
    // A 1280x720 target at 0.5 gives 640x360. The lower bound of 1 keeps a tiny target from
    // rounding to zero: 3x1 at 0.1 gives 1x1.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(glm::vec2(target.size()) * scale)), glm::ivec2(1));
    if (size == target.size()) return nullptr;
    if (!scaled_ || scaled_->size() != size) {
        // The old target goes before the new one is made; if that throws, scaled_ stays empty and
        // the next call tries again.
        scaled_.reset();
        try {
            scaled_ = std::make_unique<GlRenderTarget>(size);
        } catch (const GlError& error) {
            report(error);
            return nullptr;
        }
    }
    return scaled_.get();
}

void GlDisplayRenderers::drawScene(Scene& scene, const GlRenderTarget& target, Color background, float scale) {
    if (const GlRenderTarget* smaller = scaledTargetFor(target, scale)) {
        smaller->bind();
        drawClearedScene(scene, *smaller, background);
        try {
            smaller->stretchTo(target);
        } catch (const GlError& error) {
            report(error);
            target.bind();
        }
        return;
    }
    drawClearedScene(scene, target, background);
}

void GlDisplayRenderers::drawClearedScene(Scene& scene, const GlRenderTarget& target, Color background) {
    // The scene renderer clears the target itself once it knows whether a camera covers all of it.
    bool cleared = false;
    const auto clear = [&] {
        // Remembers whether the clear has run: a failure before it still gets the background
        // below, while one after it keeps what was already drawn.
        overlay_->clear(background);
        cleared = true;
    };
    GlSceneRenderer* renderer = this->scene();
    if (!renderer) {
        clear();
        return;
    }
    try {
        renderer->drawScene(scene, target, clear);
    } catch (const GlError& error) {
        report(error);
        target.bind();
        if (!cleared) clear();
    }
}

void GlDisplayRenderers::report(const GlError& error) {
    // Only the last message is remembered, so failures alternating between A and B are logged
    // every time.
    if (error.what() == lastError_) return;
    lastError_ = error.what();
    spdlog::error("{}: {}", displayName_, lastError_);
}

void GlDisplayRenderers::abandon() {
    overlay_->abandon();
    if (scene_) scene_->abandon();
    if (scaled_) scaled_->abandon();
}

}  // namespace atelier
