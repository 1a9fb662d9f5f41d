#pragma once
#include <memory>

#include "platform/render/mesh.h"
#include "platform/ui/graphic.h"

namespace atelier {

// Draws a small 3D model with the UI, for models shown on a screen panel (the UI is drawn over the stage,
// not by a scene camera). The mesh's triangles go through the element's whole pose (a turn about its up
// axis shows its sides), are drawn far ones first and shaded flat by a fixed light from the upper left
// front. Colours are the mesh's vertex colours (white without) times the graphic's colour; see-through
// vertices blend over what lies behind. Never catches touches.
class UIMeshGraphic : public GraphicOf<UIMeshGraphic> {
  public:
    UIMeshGraphic() { raycastTarget = false; }

    std::shared_ptr<const Mesh> mesh;
    // How much of the colour is kept on a face turned away from the light.
    float ambient = 0.55f;

    void draw(const GraphicContext& context, const RectTransform& rect) const override;
};

}  // namespace atelier
