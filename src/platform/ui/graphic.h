#pragma once
#include <glm/mat4x4.hpp>

#include "platform/math/color.h"
#include "platform/render/draw_list.h"
#include "platform/scene/component.h"

namespace atelier {

class RectTransform;

// What a UI element draws needs to know about where it sits: its corners on the canvas come from mapping
// points of its own space (relative to its pivot, canvas units) through `toCanvas`.
struct GraphicContext {
    glm::mat4 toCanvas{1.0f};     // element space to draw-list canvas units
    float alpha = 1.0f;           // the product of the canvas groups above
    ClipRect clip;                // from masks above
    Color tint = Color::white();  // multiplies the colour (a held button shades its picture)
    DrawList* list = nullptr;

    glm::vec2 map(glm::vec2 local) const;
    // Adds the local axis-aligned rectangle [lo, hi] with texture coordinates [uvLo, uvHi] (top-left origin).
    void addRect(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, Color color,
                 const std::shared_ptr<const CpuTexture>& texture) const;
};

// Base of everything the UI draws: a colour and whether the element catches touches.
class Graphic : public Component {
  public:
    using KindAs = Graphic;
    ComponentKind componentKind() const override { return componentKindOf<Graphic>(); }
    Color color = Color::white();
    // Catches touches (the front-most catching element under the finger gets the press).
    bool raycastTarget = true;

    // Draws the element into its rectangle.
    virtual void draw(const GraphicContext& context, const RectTransform& rect) const = 0;
};

template <class Derived>
class GraphicOf : public Graphic {
  public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace atelier
