#include "platform/sdl/sdl_window_display.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

#include "platform/gl/gl_display_renderers.h"
#include "platform/gl/gl_error.h"
#include "platform/gl/gl_overlay_renderer.h"
#include "platform/gl/gl_pass_timer.h"
#include "platform/gl/gl_render_target.h"
#include "platform/gl/gl_scene_renderer.h"
#include "platform/render/render_scale_governor.h"
#include "platform/render/software_overlay.h"
#include "platform/sdl/sdl_window.h"

namespace atelier {
namespace {

// ATELIER_RENDER_SCALE, when set to a number from the governor's lowest scale to 1.
std::optional<float> renderScaleSetting() {
    const char* setting = std::getenv("ATELIER_RENDER_SCALE");
    if (!setting || !*setting) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(setting, &end);
    if (end == setting || *end != '\0' || !(value >= RenderScaleGovernor::kLowest) || !(value <= 1.0f)) {
        spdlog::warn("ATELIER_RENDER_SCALE \"{}\" is not a number from {} to 1: left to the frame rate", setting,
                     RenderScaleGovernor::kLowest);
        return std::nullopt;
    }
    return value;
}

// Whether the window's GL draws on the CPU (Mesa's software rasterisers), where showing a frame waits for all
// drawing handed on so far.
bool drawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string_view::npos ||
           renderer.find("softpipe") != std::string_view::npos ||
           renderer.find("Software Rasterizer") != std::string_view::npos;
}

}  // namespace

struct SdlWindowDisplay::Impl {
    explicit Impl(SdlWindow& w) : window(w) {}

    SdlWindow& window;
    RenderScaleGovernor governor;
    std::optional<float> fixedScale = renderScaleSetting();
    std::optional<std::chrono::steady_clock::time_point> lastShown;
    std::unique_ptr<GlDisplayRenderers> renderers;
    std::unique_ptr<GlRenderTarget> target;
    bool drawn = false;
    // On a software rasteriser a presented frame is shown only once the next frame's shadows are handed on:
    // showing it waits for everything drawn so far and then copies it out with the rasteriser's threads
    // idle, so the next frame's own start (the scene gathered, skinned, its shadow casters prepared) is
    // better done before that than after.
    bool showsLate = false;
    bool frameDue = false;  // a presented frame not shown yet
    std::uint64_t framesShown = 0;

    // Shows the presented frame, if one waits.
    void showDueFrame() {
        if (!frameDue) return;
        frameDue = false;
        {
            const GlPassScope timed(GlPass::Present);
            window.swap();
        }
        ++framesShown;
        shown();
    }

    float scale() const { return fixedScale ? *fixedScale : governor.scale(); }

    // A frame was shown: the governor learns how long it took since the one before.
    void shown() {
        const auto now = std::chrono::steady_clock::now();
        if (lastShown && !fixedScale &&
            governor.frameTook(std::chrono::duration<double>(now - *lastShown).count())) {
            spdlog::info("window: the 3D scene is drawn at {:.0f} % of the view's size (frames took {:.1f} ms)",
                         governor.scale() * 100.0f, governor.lastTypicalFrame() * 1e3);
        }
        lastShown = now;
    }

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
    impl_->showsLate = drawsInSoftware();
    if (impl_->showsLate)
        spdlog::info("window: software rendering; each frame is shown once the next one's shadows are drawing");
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
            GlSceneRenderer* scene3d = impl.frameDue ? impl.renderers->scene() : nullptr;
            if (scene3d) scene3d->setOnScreenShadowsQueued([&impl] { impl.showDueFrame(); });
            impl.renderers->drawScene(*scene, *target, background, impl.scale());
            if (scene3d) scene3d->setOnScreenShadowsQueued({});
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

        impl.showDueFrame();  // where the scene had no screen camera to show it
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
    Impl& impl = *impl_;
    impl.frameDue = true;
    if (impl.showsLate) {
        impl.window.makeCurrent();
        glFlush();  // the rasteriser's threads finish it while the next frame starts
    } else {
        impl.showDueFrame();
    }
    GlPassTimer::instance().frameDone();
}

std::uint64_t SdlWindowDisplay::framesShown() const { return impl_->framesShown; }

bool SdlWindowDisplay::showsFramesLate() const { return impl_->showsLate; }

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

float SdlWindowDisplay::renderScale() const { return impl_->scale(); }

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
