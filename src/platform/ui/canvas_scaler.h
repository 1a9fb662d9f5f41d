#pragma once
#include <glm/vec2.hpp>

namespace atelier {

// How the UI canvas fits a screen: the reference resolution and the screen-match rule.
struct CanvasScaling {
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    glm::vec2 referenceResolution{720.0f, 1280.0f};
    float match = 0.0f;  // MatchWidthOrHeight: 0 follows the width, 1 the height
    ScreenMatchMode mode = ScreenMatchMode::Expand;
};

// Pixels per canvas unit for a screen. Expand keeps the whole reference canvas visible (the smaller of the
// two ratios), so on a portrait phone the canvas matches the width and grows taller. A screen without area
// gives 1.
float canvasScaleFactor(const CanvasScaling& scaling, glm::vec2 screenPixels);

// The canvas in canvas units: the screen divided by the scale factor.
glm::vec2 canvasSize(const CanvasScaling& scaling, glm::vec2 screenPixels);

}  // namespace atelier
