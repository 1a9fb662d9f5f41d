#pragma once
#include <memory>

#include "platform/core/enum_names.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace atelier {

// Switches materials between rendering modes and copies the look of one skinned mesh onto another, for
// level construction.
class Module_Material {
  public:
    enum class RenderingMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

    // Sets the blend factors, depth writing, alpha keywords and render queue of the mode; returns the same
    // material (none stays none).
    std::shared_ptr<Material> SetMaterialRenderingMode(std::shared_ptr<Material> material,
                                                       RenderingMode mode);

    // mesh1 takes mesh2's look: shading colours, ramp and gloss go into mesh1's property block (with a
    // black specular colour), and mesh1's material takes mesh2's main texture and main colour. mesh1's
    // material becomes its own copy, so other renderers sharing it are not changed.
    void CopyMaterial(SkinnedMeshRenderer& mesh1, SkinnedMeshRenderer& mesh2);
};

ATELIER_ENUM_NAMES(Module_Material::RenderingMode, Opaque, Cutout, Fade, Transparent)

}  // namespace atelier
