/*
 * Draws frames offscreen with GL when a context can be had and on the CPU otherwise. GL starts
 * lazily on the first drawFrame or renderCamera; from then on each GL operation first makes the
 * context current. A GlError caught on the way releases the GL objects and switches to software
 * for the rest of the object's life. In software mode drawFrame only stores its background and
 * overlay, and readPixels rasterises them when asked.
 */
#include "platform/headless/headless_display.h"

#include <atomic>
#include <stdexcept>

#include <spdlog/spdlog.h>

#include "platform/gl/gl_display_renderers.h"
#include "platform/gl/gl_error.h"
#include "platform/gl/gl_overlay_renderer.h"
#include "platform/gl/gl_render_target.h"
#include "platform/gl/gl_scene_renderer.h"
#include "platform/headless/egl_surfaceless_context.h"
#include "platform/headless/sdl_offscreen_context.h"
#include "platform/render/software_overlay.h"

namespace atelier {
namespace {

constexpr int kMaxSide = 16384;

// One flag for the whole process, so many displays falling back give a single warning.
std::atomic<bool> softwareFallbackLogged{false};

void logSoftwareFallbackOnce(const std::string& reason) {
    // exchange sets the flag and returns its old value in one step, so only one of several threads
    // logs.
    if (!softwareFallbackLogged.exchange(true)) {
        spdlog::warn("headless display: no GL context ({}); drawing frames on the CPU", reason);
    }
}

}  // namespace

// Moves through three states. Before startGl, triedGl is false and the GL members are null; after
// a successful start, context, target and renderers are all set; in software mode they are all
// null again. Code must therefore check triedGl and software before it follows these pointers.
struct HeadlessDisplay::Impl {
    glm::ivec2 size;
    HeadlessRenderPath path;
    bool triedGl = false;
    std::unique_ptr<HeadlessGlContext> context;
    std::unique_ptr<GlRenderTarget> target;
    std::unique_ptr<GlDisplayRenderers> renderers;
    bool software = false;
    bool drawn = false;
    // The software path draws at read-back time from the last frame's inputs.
    Color lastBackground = Color::black();
    // A copy, because the caller's list may have changed or gone by the time the pixels are read.
    DrawList lastOverlay;

    ~Impl() { releaseGl(); }

    // Renderers and target go before the context, since deleting their GL names needs it current.
    // Does no harm when nothing was made, so the destructor and the fallback can both call it.
    void releaseGl() {
        if (!context || !context->makeCurrent()) {
            // Without the context current the GL names can't be deleted here; they go with the context.
            if (renderers) renderers->abandon();
            if (target) target->abandon();
        }
        renderers.reset();
        target.reset();
        context.reset();
    }

    void startGl() {
        // Set before anything can fail, so a failed start is not repeated on every frame.
        triedGl = true;
        if (path == HeadlessRenderPath::Software) {
            software = true;
            return;
        }
        std::string reasons;
        if (path == HeadlessRenderPath::Auto || path == HeadlessRenderPath::EglSurfaceless) {
            std::string error;
            context = EglSurfacelessContext::create(&error);
            if (!context) reasons += "EGL surfaceless: " + error;
        }
        // Runs only if EGL gave no context. Under Auto both reasons are joined with "; ", so the
        // warning explains each failed way.
        if (!context && (path == HeadlessRenderPath::Auto || path == HeadlessRenderPath::SdlOffscreen)) {
            std::string error;
            context = SdlOffscreenContext::create(&error);
            if (!context) reasons += (reasons.empty() ? "" : "; ") + std::string("SDL offscreen: ") + error;
        }
        if (!context) {
            fallBackToSoftware(reasons);
            return;
        }
        try {
            target = std::make_unique<GlRenderTarget>(size);
            renderers = std::make_unique<GlDisplayRenderers>("headless display");
            spdlog::debug("headless display: {} x {} through {}", size.x, size.y, context->kind());
        } catch (const GlError& error) {
            // The message is built before the call, as fallBackToSoftware destroys the context
            // whose kind() it uses.
            fallBackToSoftware(std::string(context->kind()) + ": " + error.what());
        }
    }

    // Returns false when the CPU path is in use and true when GL calls may follow. Losing the
    // context throws instead, so callers need a GlError handler that falls back.
    bool ensureCurrent() {
        if (!triedGl) startGl();
        if (software) return false;
        if (!context->makeCurrent()) throw GlError(std::string(context->kind()) + ": lost the context");
        return true;
    }

    void fallBackToSoftware(const std::string& reason) {
        releaseGl();
        software = true;
        logSoftwareFallbackOnce(reason);
    }
};

HeadlessDisplay::HeadlessDisplay(glm::ivec2 size, HeadlessRenderPath path) : impl_(std::make_unique<Impl>()) {
    // Both ends are allowed: 1 and 16384 pass, 0 and 16385 throw.
    if (size.x <= 0 || size.y <= 0 || size.x > kMaxSide || size.y > kMaxSide) {
        throw std::invalid_argument("headless display size " + std::to_string(size.x) + " x " +
                                    std::to_string(size.y) + " is not between 1 and " +
                                    std::to_string(kMaxSide) + " on each side");
    }
    impl_->size = size;
    impl_->path = path;
}

HeadlessDisplay::~HeadlessDisplay() = default;

glm::ivec2 HeadlessDisplay::viewSize() const {
    return impl_->size;
}

void HeadlessDisplay::drawFrame(Scene* scene, Color background, const DrawList& overlay) {
    Impl& impl = *impl_;
    impl.drawn = true;
    // On the first frame software may still be false here and turn true inside ensureCurrent,
    // which then returns false and lets control reach the lines that store the frame.
    if (!impl.software) {
        try {
            if (impl.ensureCurrent()) {
                impl.target->bind();
                impl.renderers->overlay().clear(background);
                if (scene) impl.renderers->drawScene(*scene, *impl.target);
                impl.renderers->overlay().draw(overlay, impl.size);
                return;
            }
        } catch (const GlError& error) {
            // Goes on to store this frame's inputs, so a frame that failed in GL can still be read
            // back, without its scene.
            impl.fallBackToSoftware(error.what());
        }
    }
    impl.lastBackground = background;
    impl.lastOverlay = overlay;
}

PixelImage HeadlessDisplay::readPixels() {
    Impl& impl = *impl_;
    // Must come first: before any frame the context may not exist yet, and the GL branch uses it
    // unchecked.
    if (!impl.drawn) return rasterizeOverlay(impl.size, Color::black(), {});
    if (!impl.software) {
        try {
            if (!impl.context->makeCurrent())
                throw GlError(std::string(impl.context->kind()) + ": lost the context");
            return impl.target->readPixels();
        } catch (const GlError& error) {
            // The frame is gone with the context; the next frame is drawn on the CPU.
            impl.fallBackToSoftware(error.what());
            // Uses black and an empty overlay because frames drawn with GL never stored their
            // inputs.
            return rasterizeOverlay(impl.size, Color::black(), {});
        }
    }
    return rasterizeOverlay(impl.size, impl.lastBackground, impl.lastOverlay);
}

// Can be the call that starts GL. False means nothing usable was drawn: software mode, no scene
// renderer, or a GL error that has just caused the fallback.
bool HeadlessDisplay::renderCamera(Camera& camera) {
    Impl& impl = *impl_;
    try {
        if (!impl.ensureCurrent()) return false;
        GlSceneRenderer* scene3d = impl.renderers->scene();
        if (!scene3d) return false;
        scene3d->drawCamera(camera, *impl.target);
        return true;
    } catch (const GlError& error) {
        impl.fallBackToSoftware(error.what());
        return false;
    }
}

std::optional<PixelImage> HeadlessDisplay::readRenderTexture(const RenderTexture& texture) {
    Impl& impl = *impl_;
    // The order matters, as renderers is null before the start and after a fallback. sceneIfMade
    // keeps a mere read from creating a scene renderer.
    if (!impl.triedGl || impl.software || !impl.renderers->sceneIfMade()) return std::nullopt;
    try {
        if (!impl.ensureCurrent()) return std::nullopt;
        return impl.renderers->sceneIfMade()->readRenderTexture(texture);
    } catch (const GlError& error) {
        impl.fallBackToSoftware(error.what());
        return std::nullopt;
    }
}

std::string HeadlessDisplay::renderPathName() const {
    // Both tests come before kind(), because the context is null in either state.
    if (!impl_->triedGl) return "none";
    if (impl_->software) return "software";
    return impl_->context->kind();
}

}  // namespace atelier
