#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/render/display.h"
#include "platform/render/render_list.h"

namespace atelier {

class GlMeshCache;
class GlRenderTarget;
class GlShadowMap;
class GlTextureCache;
class GlToonShader;

// Draws scenes with the toon shader: per camera a shadow pass for the main light, then the opaque queues
// nearest first (outline hulls with them), then the see-through queues farthest first. Keeps the GPU copies
// of meshes, textures and render textures. Make, use and destroy with the same GL 3.3 context current.
class GlSceneRenderer {
  public:
    // Throws GlError if the shaders or the shadow map can't be built.
    GlSceneRenderer();
    ~GlSceneRenderer();
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    // Draws every camera of the scene: those with a target texture into it, then the screen cameras by
    // depth into `screen`. True when some camera drew on the screen. Throws GlError on a GL failure.
    bool drawScene(Scene& scene, const GlRenderTarget& screen);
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
    void drawWith(const SceneSnapshot& snapshot, const Camera& camera, const GlRenderTarget& target);
    void sweep();

    std::unique_ptr<GlToonShader> shader_;
    std::unique_ptr<GlMeshCache> meshes_;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<GlShadowMap> shadowMap_;
    std::map<std::uint64_t, TargetEntry> targets_;
};

}  // namespace atelier
