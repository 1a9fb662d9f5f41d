#pragma once
#include "platform/scene/object_ref.h"
#include "platform/ui/graphic.h"

namespace atelier {

class GameObject;
class Light;

// Shows a 3D model on a screen panel, drawn with the UI (the UI is drawn over the stage, not by a scene
// camera), so it needs no camera or picture of its own and shows wherever the UI shows, in the window and
// in headless screenshots alike. The model is every renderer on the element's object and below it (on
// objects active in the hierarchy); TakeOver hands a model's renderers to the graphic, so that no scene
// camera draws them as well. Each part's triangles go through its whole pose (a turntable's turn shows the
// model's sides), lit per vertex with its own material's toon look under the scene's sun (see
// UIMeshShading), culled as the material says, and drawn far ones first; see-through vertices blend over
// what lies behind. The graphic's colour tints the model. Never catches touches.
class UIMeshGraphic : public GraphicOf<UIMeshGraphic> {
  public:
    UIMeshGraphic() { raycastTarget = false; }

    // Stops the renderers of `model` and everything below it drawing in the stage: from now on they are
    // seen only through the UIMeshGraphic above them.
    static void TakeOver(GameObject& model);

    void draw(const GraphicContext& context, const RectTransform& rect) const override;

  private:
    const Light* sceneLight() const;

    // The scene's sun, found on first use.
    mutable Ref<Light> light_;
};

}  // namespace atelier
