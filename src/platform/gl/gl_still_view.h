#pragma once
#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace atelier {

class GlRenderTarget;
class GlShadowMap;

// One screen camera's picture of its still objects (colour and depth), kept from frame to frame while the
// camera, the light and every still object stay exactly as they were. A frame then starts from the kept
// picture instead of drawing the still objects again, and redraws them only where something moving can
// throw a shadow on them. The picture is made only once the view has held still for two frames running,
// so a moving camera never pays for it.
class GlStillView {
  public:
    enum class Use {
        None,     // draw everything as usual
        Make,     // draw the still objects into the kept picture first, then use it
        Restore,  // start from the kept picture
    };

    GlStillView();
    ~GlStillView();
    GlStillView(const GlStillView&) = delete;
    GlStillView& operator=(const GlStillView&) = delete;

    // What this frame does, from a digest of everything the still objects' pixels depend on.
    Use next(std::uint64_t digest);
    // Binds the kept picture (the size of the camera's target) and clears `rect` to `background`, to draw
    // the still objects into. Throws GlError when the picture can't be made.
    void beginMaking(glm::ivec2 targetSize, const glm::ivec4& rect, const glm::vec4& background);
    // The still objects are in; later frames with the same digest may restore it.
    void made(std::uint64_t digest);
    // Copies the kept picture's `rect`, colour, depth and stencil, into the bound `target`.
    void restoreInto(const GlRenderTarget& target, const glm::ivec4& rect) const;
    // Keeps the light's depth picture of the still casters alone (drawn into `map`, before the moving
    // ones), and puts it back into `map` on the frames that restore the picture. Throws GlError when the
    // copy can't be made.
    void keepCasters(const GlShadowMap& map);
    void restoreCasters(const GlShadowMap& map) const;
    // Forgets the picture (the digest no longer matches anything).
    void drop();
    void abandon();

  private:
    std::unique_ptr<GlRenderTarget> picture_;
    std::unique_ptr<GlShadowMap> casters_;
    std::uint64_t kept_ = 0;
    bool valid_ = false;
    std::uint64_t last_ = 0;
    bool hasLast_ = false;
};

}  // namespace atelier
