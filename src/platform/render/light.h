#pragma once
#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace atelier {

enum class LightType { Directional };
enum class LightShadows { None, Hard, Soft };

// The sun of a scene: a directional light shining along its transform's forward (+z). Objects within
// shadowDistance of the camera drawing them cast and receive its shadows.
class Light : public ComponentOf<Light> {
  public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::Soft;
    // How dark a full shadow is, 0 (none) to 1 (the shaded colour).
    float shadowStrength = 0.85f;
    // World units from the camera; 0 or less: no shadows.
    float shadowDistance = 10.0f;
    // Bias against shadow acne, in shadow-map texels (so it scales with the shadow distance).
    float shadowBias = 1.5f;
};

}  // namespace atelier
