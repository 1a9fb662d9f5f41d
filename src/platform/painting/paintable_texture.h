#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/painting/blend_mode.h"
#include "platform/painting/paint_counters.h"
#include "platform/painting/texel_grid.h"
#include "platform/painting/texel_surface.h"

namespace atelier {

class Mesh;
class Texture;

// One dab of a brush: a sphere in the mesh's bind-pose space with a soft edge. Texels nearer the centre
// than hardness x radius take the full strength; beyond, it falls smoothly to nothing at the radius.
struct Dab {
    Vector3 centre{0.0f};
    float radius = 0.05f;
    float hardness = 0.6f;
    float opacity = 1.0f;
};

// A texture painted in 3D: each texel of the mesh's islands knows its point on the mesh (bind pose), a grid
// finds the texels a dab's sphere holds, and the counters follow every write. The texture is the one a
// material shows; painting marks the rectangle it changed, which is all the GPU copy refreshes.
class PaintableTexture {
  public:
    PaintableTexture(const Mesh& bindMesh, std::shared_ptr<Texture> texture, int padding = 3);

    Texture& texture() { return *texture_; }
    const std::shared_ptr<Texture>& sharedTexture() const { return texture_; }
    const TexelSurface& surface() const { return surface_; }
    // The texture as it was when painting began.
    const std::vector<std::uint8_t>& startPixels() const { return start_; }
    // The typical distance between neighbouring texels on the mesh (bind-pose units).
    float texelSpacing() const { return spacing_; }

    // A counter of texels still equal to `reference` (the starting picture when none is given).
    std::shared_ptr<ChangeCounter> addChangeCounter(std::optional<std::vector<std::uint8_t>> reference = {},
                                                    int threshold = ChangeCounter::kDefaultThreshold);
    std::shared_ptr<ChannelCounter> addChannelCounter(int channel);

    // Paints one dab; returns the number of texels written.
    std::size_t paint(const Dab& dab, const PaintBlend& blend);

  private:
    // One dab, calling `onWrite(slot, before, after)` for every covered texel it writes.
    template <class OnWrite>
    std::size_t paintWith(const Dab& dab, const PaintBlend& blend, OnWrite&& onWrite);

    std::shared_ptr<Texture> texture_;
    TexelSurface surface_;
    float spacing_;
    TexelGrid grid_;
    std::vector<std::uint8_t> start_;
    std::vector<std::shared_ptr<ChangeCounter>> changeCounters_;
    std::vector<std::shared_ptr<PaintCounter>> otherCounters_;
    std::vector<ChangeCounter::WrittenRun> written_;  // what the dab being painted wrote (scratch)
};

// The dabs of one stroke: each new point is joined to the last by dabs spaced a fraction of the radius
// apart, so a fast drag leaves a line, not dots.
class BrushStroke {
  public:
    static constexpr float kSpacing = 0.3f;  // of the radius
    static constexpr int kMaxDabsPerSegment = 256;

    // Paints from the last point of the stroke (on the same texture) to `dab`; returns the dabs painted.
    int to(PaintableTexture& paintable, const Dab& dab, const PaintBlend& blend);
    // The finger left the surface: the next point starts a new stroke.
    void lift() { last_.reset(); }
    bool active() const { return last_.has_value(); }

  private:
    std::optional<Vector3> last_;
    PaintableTexture* on_ = nullptr;
};

}  // namespace atelier
