#include "platform/sdl/sdl_window_display.h"

#include <epoxy/gl.h>

#include "platform/gl/gl_display_renderers.h"
#include "platform/gl/gl_error.h"
#include "platform/gl/gl_overlay_renderer.h"
#include "platform/gl/gl_pass_timer.h"
#include "platform/gl/gl_render_target.h"
#include "platform/gl/gl_scene_renderer.h"
#include "platform/render/software_overlay.h"
#include "platform/sdl/sdl_window.h"

namespace atelier {

struct SdlWindowDisplay::Impl {
    explicit Impl(SdlWindow& w) : window(w) {}

    SdlWindow& window;
    std::unique_ptr<GlDisplayRenderers> renderers;
    std::unique_ptr<GlRenderTarget> target;
    bool drawn = false;

    // The view's offscreen target at the view's current size; none while the view has no area.
    GlRenderTarget* viewTarget() {
        const ViewRect view = window.viewRect();
        if (view.width <= 0 || view.height <= 0) return nullptr;
        const glm::ivec2 size{view.width, view.height};
        if (!target || target->size() != size) {
            target.reset();
            target = std::make_unique<GlRenderTarget>(size);
        }
        return target.get();
    }
};

SdlWindowDisplay::SdlWindowDisplay(SdlWindow& window) : impl_(std::make_unique<Impl>(window)) {
    window.makeCurrent();
    impl_->renderers = std::make_unique<GlDisplayRenderers>("window display");
}

SdlWindowDisplay::~SdlWindowDisplay() {
    impl_->window.makeCurrent();
    impl_->target.reset();
    impl_->renderers.reset();
}

glm::ivec2 SdlWindowDisplay::viewSize() const {
    const ViewRect view = impl_->window.viewRect();
    return {view.width, view.height};
}

void SdlWindowDisplay::drawFrame(Scene* scene, Color background, const DrawList& overlay) {
    Impl& impl = *impl_;
    const ViewRect view = impl.window.viewRect();
    if (view.width <= 0 || view.height <= 0) return;
    impl.window.makeCurrent();
    try {
        GlRenderTarget* target = impl.viewTarget();
        if (!target) return;
        target->bind();
        GlOverlayRenderer& renderer = impl.renderers->overlay();
        if (scene) {
            impl.renderers->drawScene(*scene, *target, background);
            glFlush();  // the scene's last objects are shaded while the overlay is prepared
        } else {
            const GlPassScope timed(GlPass::Clear);
            renderer.clear(background);
        }
        {
            const GlPassScope timed(GlPass::Overlay);
            renderer.draw(overlay, target->size());
        }
        impl.drawn = true;

        const GlPassScope timed(GlPass::Copy);
        GlRenderTarget::bindDefault();
        if (impl.window.drawableSize() != glm::ivec2(view.width, view.height))
            renderer.clear(Color::black());  // the bars
        impl.target->blitTo(0, view.x, view.y);
    } catch (const GlError& error) {
        impl.renderers->report(error);
    }
}

void SdlWindowDisplay::present() {
    {
        const GlPassScope timed(GlPass::Present);
        impl_->window.swap();
    }
    GlPassTimer::instance().frameDone();
}

bool SdlWindowDisplay::renderCamera(Camera& camera) {
    Impl& impl = *impl_;
    impl.window.makeCurrent();
    try {
        GlRenderTarget* target = impl.viewTarget();
        GlSceneRenderer* scene3d = impl.renderers->scene();
        if (!target || !scene3d) return false;
        scene3d->drawCamera(camera, *target);
        return true;
    } catch (const GlError& error) {
        impl.renderers->report(error);
        return false;
    }
}

std::optional<PixelImage> SdlWindowDisplay::readRenderTexture(const RenderTexture& texture) {
    Impl& impl = *impl_;
    GlSceneRenderer* scene3d = impl.renderers->sceneIfMade();
    if (!scene3d) return std::nullopt;
    impl.window.makeCurrent();
    try {
        return scene3d->readRenderTexture(texture);
    } catch (const GlError& error) {
        impl.renderers->report(error);
        return std::nullopt;
    }
}

PixelImage SdlWindowDisplay::readPixels() {
    Impl& impl = *impl_;
    if (impl.drawn && impl.target) {
        impl.window.makeCurrent();
        try {
            return impl.target->readPixels();
        } catch (const GlError& error) {
            impl.renderers->report(error);
        }
    }
    return rasterizeOverlay(viewSize(), Color::black(), {});
}

}  // namespace atelier
