#pragma once
#include <cstdint>
#include <map>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/render/display.h"
#include "platform/render/render_list.h"
#include "platform/render/still_objects.h"

namespace atelier {

class GlMeshCache;
class GlRenderTarget;
class GlShadowMap;
class GlStillView;
class GlTextureCache;
class GlToonShader;
struct ToonFrameUniforms;

// Draws scenes with the toon shader: per camera a shadow pass for the main light, then the opaque queues
// nearest first (outline hulls with them), then the see-through queues farthest first. Objects wholly
// outside the light's or the camera's view are left out of that pass. With ATELIER_FLAT_SHADING set (to
// anything but 0) every material is drawn flat and unlit, without shadows or outlines: a benchmark's
// measure of what the look costs. A screen camera that clears to a colour keeps a picture of its still
// objects between frames (see GlStillView; ATELIER_STILL_VIEW=0 turns that off, to compare). Keeps the GPU
// copies of meshes, textures and render textures. Make, use and destroy with the same GL 3.3 context current.
class GlSceneRenderer {
  public:
    // Throws GlError if the shaders or the shadow map can't be built.
    GlSceneRenderer();
    ~GlSceneRenderer();
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    // Draws every camera of the scene: those with a target texture into it, then the screen cameras by
    // depth into `screen`. True when some camera drew on the screen. Throws GlError on a GL failure.
    // `clearScreen`, when given, clears `screen` (bound) before anything is drawn on it: it is called just
    // before the first screen camera draws, unless that camera clears the whole screen itself, or at the
    // end when no screen camera drew; so the screen is written once, not cleared twice.
    bool drawScene(Scene& scene, const GlRenderTarget& screen, const std::function<void()>& clearScreen = {});
    // Runs `work` once during the next drawScene, as soon as the light's depth picture for the first screen
    // camera is handed to the GL (before that camera draws when it has no shadows); a frame with no screen
    // camera leaves it set. Set it empty to take it back. The window shows its last frame here, so that
    // on a software rasteriser the CPU's start of the next frame overlaps the end of the last one.
    void setOnScreenShadowsQueued(std::function<void()> work) { onScreenShadowsQueued_ = std::move(work); }
    // Draws one camera now into its target texture, or into `screen`.
    void drawCamera(Camera& camera, const GlRenderTarget& screen);
    // The pixels of a render texture drawn here, rows top-down.
    std::optional<PixelImage> readRenderTexture(const RenderTexture& texture);

    // Forgets the GL names, for when the context is already gone.
    void abandon();

  private:
    struct TargetEntry {
        std::weak_ptr<RenderTexture> texture;
        std::unique_ptr<GlRenderTarget> target;
    };
    const GlRenderTarget& targetFor(const std::shared_ptr<RenderTexture>& texture);
    // The items whose meshes reach into the clip volume (widened by `margin`, see outsideClipVolume).
    std::vector<DrawItem> visible(std::vector<DrawItem> items, const glm::mat4& viewProjection, float margin);
    // The light's depth picture of the casters the camera's shadow map covers: all of them, or the still
    // ones first (`part` 1, clearing) and the others after (`part` 2, drawing over them).
    void drawShadowCasters(const std::vector<DrawItem>& casters, int part);
    // Clears what the camera asks for within `rect` of the bound `target`, after the screen's own clear
    // where that is still pending and the camera leaves some of it. `ownClear` false: only the screen's.
    void clearFor(const Camera& camera, const glm::ivec4& rect, const GlRenderTarget& target, bool ownClear);
    // One item with its outline hull, as the frame's uniforms say.
    void drawItem(const DrawItem& item, const ToonFrameUniforms& frame);
    void drawWith(const SceneSnapshot& snapshot, const Camera& camera, const GlRenderTarget& target,
                  bool keepStill);
    void sweep();

    std::unique_ptr<GlToonShader> shader_;
    std::unique_ptr<GlMeshCache> meshes_;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<GlShadowMap> shadowMap_;
    std::map<std::uint64_t, TargetEntry> targets_;
    StillObjects still_;
    struct StillViewEntry {
        std::unique_ptr<GlStillView> view;
        std::uint64_t frame = 0;  // the last frame its camera drew
    };
    std::map<const Camera*, StillViewEntry> stillViews_;
    std::uint64_t frame_ = 0;
    bool keepStill_ = true;
    std::function<void()> pendingClear_;  // the screen's clear, until the first screen camera draws
    std::function<void()> onScreenShadowsQueued_;
    bool flat_ = false;
};

}  // namespace atelier
