#pragma once

namespace atelier {

// The UI is laid out on a 720 x 1280 portrait canvas matched on width: one canvas unit is
// viewWidth / 720 pixels, whatever the height of the view.
inline constexpr float kReferenceCanvasWidth = 720.0f;
inline constexpr float kReferenceCanvasHeight = 1280.0f;

inline float canvasUnitPixels(int viewWidth) {
    return static_cast<float>(viewWidth) / kReferenceCanvasWidth;
}

}  // namespace atelier
