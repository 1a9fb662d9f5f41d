#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "platform/text/text_layout.h"
#include "platform/ui/graphic.h"

namespace atelier {

// A UI text in the game's font (Chinese included): size in canvas units, colour, alignment in its rectangle,
// wrapping, and an optional soft drop shadow for readability over pictures.
class Text : public GraphicOf<Text> {
  public:
    std::string text;
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1.0f;
    bool shadow = false;
    Color shadowColor = Color::fromBytes(0, 0, 0, 90);
    glm::vec2 shadowOffset{2.0f, -2.0f};

    // The size the text needs on one line per paragraph (width) and at the current width (height).
    float preferredWidth() const;
    float preferredHeight() const;

    void draw(const GraphicContext& context, const RectTransform& rect) const override;
};

}  // namespace atelier
