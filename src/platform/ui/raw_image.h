#pragma once
#include <memory>

#include <glm/vec2.hpp>

#include "platform/render/cpu_texture.h"
#include "platform/ui/graphic.h"

namespace atelier {

// A UI element that shows a whole texture (a photograph, a colour swatch), tinted by its colour; without a
// texture it is a plain block of the colour.
class RawImage : public GraphicOf<RawImage> {
  public:
    std::shared_ptr<const CpuTexture> texture;
    // The part of the texture shown, (0, 0) top-left.
    glm::vec2 uvMin{0.0f, 0.0f};
    glm::vec2 uvMax{1.0f, 1.0f};

    void draw(const GraphicContext& context, const RectTransform& rect) const override;
};

}  // namespace atelier
