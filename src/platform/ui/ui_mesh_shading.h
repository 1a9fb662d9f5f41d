#pragma once
#include <memory>

#include <glm/vec4.hpp>

#include "platform/math/color.h"
#include "platform/math/vector_math.h"

namespace atelier {

class Material;
class Texture;

// The light a model on a screen is seen under, in the space its triangles are shaded in.
struct UIMeshLight {
    Vector3 towardLight{0.0f, 0.0f, -1.0f};
    Vector3 color{1.0f, 1.0f, 1.0f};
    Vector3 towardViewer{0.0f, 0.0f, -1.0f};
};

// A material's toon look worked out on the CPU, one vertex at a time, the way the stage's toon shader lights
// it: the ramp between the shaded and lit tones with its soft edge (the light wrapped round the shaded side
// unless the material turns that off), the gentle fall-off inside the lit band, the highlight, the rim and
// emission. Unlit shaders give their flat colour. Shadows from other objects are not part of it.
class UIMeshShading {
  public:
    explicit UIMeshShading(const Material& material);

    // The colour at a vertex with normal `normal` (unit length, on the viewer's side), vertex colour
    // `vertexColor` and texture coordinate `uv`.
    Color shade(const UIMeshLight& light, Vector3 normal, const glm::vec4& vertexColor, Vector2 uv) const;

  private:
    bool lit_ = true;
    bool wrapped_ = true;
    glm::vec4 albedo_{1.0f};
    std::shared_ptr<Texture> texture_;
    glm::vec4 textureScaleOffset_{1.0f, 1.0f, 0.0f, 0.0f};
    Vector3 litTone_{1.0f}, shadedTone_{1.0f};
    float rampThreshold_ = 0.5f, rampSmooth_ = 0.1f;
    Vector3 specular_{0.0f};
    float glossiness_ = 0.0f;
    glm::vec4 rim_{0.0f};
    float rimMin_ = 0.6f, rimMax_ = 1.0f;
    Vector3 emission_{0.0f};
};

}  // namespace atelier
