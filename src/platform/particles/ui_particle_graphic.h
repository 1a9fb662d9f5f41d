#pragma once
#include <memory>

#include "platform/render/cpu_texture.h"
#include "platform/ui/graphic.h"

namespace atelier {

// Draws the particles of the ParticleSystem on the same object into the UI layer, for effects placed on a
// screen panel (the UI is drawn over the stage, not by a scene camera). The system's own space is the
// element's space, so the effect moves and scales with its panel anchor. Never catches touches.
class UIParticleGraphic : public GraphicOf<UIParticleGraphic> {
  public:
    UIParticleGraphic() { raycastTarget = false; }

    // The picture of one particle; none draws flat squares.
    std::shared_ptr<const CpuTexture> texture;

    void draw(const GraphicContext& context, const RectTransform& rect) const override;
};

}  // namespace atelier
