#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/painting/paintable_texture.h"
#include "platform/scene/component.h"

namespace atelier {

class Mesh;
class Renderer;

// Makes a mesh renderer's material slot paintable (skinned renderers too): the slot gets its own copy of the
// material and of its texture (at least `minSize` on a side), painted in 3D on the renderer's mesh. Needs a
// MeshCollider on the same object drawing the same mesh, which is what screen rays hit.
class PaintableSurface : public ComponentOf<PaintableSurface> {
  public:
    // Where one of the texture's texels lies on the garment as it is posed now, in world space.
    struct PosedTexel {
        Vector3 position{0.0f};
        Vector3 normal{0.0f, 0.0f, 1.0f};
    };

    struct Options {
        int materialSlot = 0;
        std::string property = "_MainTex";
        int minSize = 512;
        int padding = 3;
    };

    // False (and logged) when the object has no renderer, mesh or material to paint.
    bool setUp(const Options& options);
    bool setUp() { return setUp(Options{}); }

    PaintableTexture* paintable() const { return paintable_.get(); }
    // The mesh the texels were laid out on; ray hits on its triangles map onto them.
    const Mesh* bindMesh() const { return mesh_.get(); }
    // The posed points of the texels in these slots (the texel surface's order); none when nothing is
    // set up or the renderer draws no mesh of the same triangles.
    std::vector<PosedTexel> posedTexels(const std::vector<std::uint32_t>& slots);

  private:
    std::shared_ptr<PaintableTexture> paintable_;
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace atelier
