#include "platform/sdl/sdl_window_display.h"

#include <string>

#include <spdlog/spdlog.h>

#include "platform/gl/gl_error.h"
#include "platform/gl/gl_overlay_renderer.h"
#include "platform/gl/gl_render_target.h"
#include "platform/render/software_overlay.h"
#include "platform/sdl/sdl_window.h"

namespace atelier {

struct SdlWindowDisplay::Impl {
    explicit Impl(SdlWindow& w) : window(w) {}

    SdlWindow& window;
    std::unique_ptr<GlOverlayRenderer> renderer;
    std::unique_ptr<GlRenderTarget> target;
    bool drawn = false;
    std::string lastError;  // the same failure every frame is logged once

    void report(const GlError& error) {
        if (error.what() != lastError) {
            lastError = error.what();
            spdlog::error("window display: {}", lastError);
        }
    }
};

SdlWindowDisplay::SdlWindowDisplay(SdlWindow& window) : impl_(std::make_unique<Impl>(window)) {
    window.makeCurrent();
    impl_->renderer = std::make_unique<GlOverlayRenderer>();
}

SdlWindowDisplay::~SdlWindowDisplay() {
    impl_->window.makeCurrent();
    impl_->target.reset();
    impl_->renderer.reset();
}

glm::ivec2 SdlWindowDisplay::viewSize() const {
    const ViewRect view = impl_->window.viewRect();
    return {view.width, view.height};
}

void SdlWindowDisplay::drawFrame(Color background, const DrawList& overlay) {
    Impl& impl = *impl_;
    const ViewRect view = impl.window.viewRect();
    if (view.width <= 0 || view.height <= 0) return;
    impl.window.makeCurrent();
    try {
        const glm::ivec2 size{view.width, view.height};
        if (!impl.target || impl.target->size() != size) {
            impl.target.reset();
            impl.target = std::make_unique<GlRenderTarget>(size);
        }
        impl.target->bind();
        impl.renderer->clear(background);
        impl.renderer->draw(overlay, size);
        impl.drawn = true;

        GlRenderTarget::bindDefault();
        impl.renderer->clear(Color::black());  // the bars
        impl.target->blitTo(0, view.x, view.y);
    } catch (const GlError& error) {
        impl.report(error);
    }
}

void SdlWindowDisplay::present() {
    impl_->window.swap();
}

PixelImage SdlWindowDisplay::readPixels() {
    Impl& impl = *impl_;
    if (impl.drawn && impl.target) {
        impl.window.makeCurrent();
        try {
            return impl.target->readPixels();
        } catch (const GlError& error) {
            impl.report(error);
        }
    }
    return rasterizeOverlay(viewSize(), Color::black(), {});
}

}  // namespace atelier
