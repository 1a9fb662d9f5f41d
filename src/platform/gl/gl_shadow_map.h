#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace atelier {

// The main light's depth picture for one camera: an orthographic view along the light that covers the
// part of the camera's view within the light's shadow distance. Its centre snaps to whole texels so that
// shadows don't shimmer while the camera moves.
class GlShadowMap {
  public:
    // Throws GlError if the depth target can't be made.
    static constexpr int kReferenceSize = 1536;  // for a view 1280 pixels high
    explicit GlShadowMap(int size = kReferenceSize);
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Sizes the map to a view this many pixels high: as many texels per pixel of the view as the default
    // size gives the 1280-high reference view, so a smaller window draws and samples a smaller map and its
    // shadows look the same. Remakes the depth picture when the size changes.
    void sizeForView(int viewHeight);
    // Works out the light's view for the camera; false when the light casts no shadows there.
    bool fit(const Light& light, const Camera& camera, float aspect);
    // Binds the depth target for drawing casters and clears it, both only over `drawnRect()`.
    void beginCasters() const;
    // Binds it again to draw more casters over what is there.
    void resumeCasters() const;
    void bindForSampling(int unit) const;

    const glm::mat4& lightViewProjection() const { return viewProjection_; }
    // World to [0, 1] shadow-map coordinates and depth.
    glm::mat4 worldToShadow() const;
    // World size of one texel, for the bias.
    float texelWorldSize() const { return texelWorld_; }
    float distance() const { return distance_; }
    int size() const { return size_; }
    // The texels of the map that the camera's pixels can read (x, y, width, height): the light's view of
    // the camera's slice, with room for the normal offset and the soft filter's reach. The rest of the
    // square is never drawn or cleared.
    const glm::ivec4& drawnRect() const { return drawnRect_; }
    // How far, in texels, a pixel's reads of the map can lie from its own place in it: the soft filter's
    // reach and the offset along the normal.
    int readReachTexels() const { return margin_; }

    // Copies the depth over `drawnRect()` of this map into `to`, or from `from` into this one; the other
    // map is as large.
    void copyDrawnTo(const GlShadowMap& to) const { copyDepth(framebuffer_, to.framebuffer_); }
    void copyDrawnFrom(const GlShadowMap& from) const { copyDepth(from.framebuffer_, framebuffer_); }

    void abandon() { framebuffer_ = depth_ = 0; }

  private:
    void copyDepth(unsigned int from, unsigned int to) const;

    int size_;
    unsigned int framebuffer_ = 0;
    unsigned int depth_ = 0;
    glm::mat4 viewProjection_{1.0f};
    float texelWorld_ = 0.0f;
    float distance_ = 0.0f;
    glm::ivec4 drawnRect_{0, 0, 0, 0};
    int margin_ = 0;
};

}  // namespace atelier
