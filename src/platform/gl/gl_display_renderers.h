#pragma once
#include <memory>
#include <string>

#include "platform/math/color.h"

namespace atelier {

class GlError;
class GlOverlayRenderer;
class GlRenderTarget;
class GlSceneRenderer;
class Scene;

// The renderers a display draws its frames with: the overlay renderer, made with this, and the 3D scene
// renderer, made the first time a scene or a camera is drawn. A display whose 3D renderer can't be made or
// whose scene fails to draw still draws the overlay. Failures are logged under the display's name, and the
// same failure again is not repeated (a broken scene fails every frame). Make, use and destroy with the
// display's GL context current.
class GlDisplayRenderers {
  public:
    // Throws GlError if the overlay renderer can't be built.
    explicit GlDisplayRenderers(std::string displayName);
    ~GlDisplayRenderers();
    GlDisplayRenderers(const GlDisplayRenderers&) = delete;
    GlDisplayRenderers& operator=(const GlDisplayRenderers&) = delete;

    GlOverlayRenderer& overlay() { return *overlay_; }
    // The 3D renderer, made on first use; none when it could not be made (logged, and not tried again).
    GlSceneRenderer* scene();
    // The 3D renderer if a frame or camera made it already.
    GlSceneRenderer* sceneIfMade() const { return scene_.get(); }

    // Draws the scene's cameras into `target`. On a GL failure, logged, `target` is bound again so that the
    // overlay still goes on top.
    void drawScene(Scene& scene, const GlRenderTarget& target);
    // The same on a `target` that is first cleared to `background` (bound), where no camera clears it.
    // Below a `scale` of 1 the scene is drawn that much smaller (each side) into a target of its own, then
    // stretched over `target`; when that smaller target can't be had, at full size.
    void drawScene(Scene& scene, const GlRenderTarget& target, Color background, float scale = 1.0f);
    // Logs a GL failure unless it is the one logged last.
    void report(const GlError& error);

    // Forgets the GL names without deleting them, for when their context is already gone.
    void abandon();

  private:
    // The target a scene drawn at `scale` of `target` goes into, made or resized; none at full size.
    const GlRenderTarget* scaledTargetFor(const GlRenderTarget& target, float scale);
    void drawClearedScene(Scene& scene, const GlRenderTarget& target, Color background);

    std::string displayName_;
    std::unique_ptr<GlOverlayRenderer> overlay_;
    std::unique_ptr<GlSceneRenderer> scene_;
    std::unique_ptr<GlRenderTarget> scaled_;  // where a scene drawn smaller than its target goes first
    bool sceneFailed_ = false;
    std::string lastError_;
};

}  // namespace atelier
