/*
 * Works out how many screen pixels one canvas unit covers, and from that the canvas size that
 * fills the screen.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace atelier {

float canvasScaleFactor(const CanvasScaling& scaling, glm::vec2 screenPixels) {
    // Written as a negated comparison so that NaN is caught along with zero and negative sizes.
    if (!(screenPixels.x > 0.0f) || !(screenPixels.y > 0.0f)) return 1.0f;
    if (!(scaling.referenceResolution.x > 0.0f) || !(scaling.referenceResolution.y > 0.0f)) return 1.0f;
    const float byWidth = screenPixels.x / scaling.referenceResolution.x;
    const float byHeight = screenPixels.y / scaling.referenceResolution.y;
    switch (scaling.mode) {
        case CanvasScaling::ScreenMatchMode::Expand:
            // A 1080x2400 screen against 720x1280 gives ratios 1.5 and 1.875; Expand takes 1.5,
            // for a 720x1600 canvas.
            return std::min(byWidth, byHeight);
        case CanvasScaling::ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case CanvasScaling::ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Blend in log space so that doubling one side and halving the other cancel out.
            const float t = std::clamp(scaling.match, 0.0f, 1.0f);
            return std::exp2(std::log2(byWidth) * (1.0f - t) + std::log2(byHeight) * t);
        }
    }
}

glm::vec2 canvasSize(const CanvasScaling& scaling, glm::vec2 screenPixels) {
    // Dividing an empty screen by the fallback scale of 1 would give an empty canvas.
    if (!(screenPixels.x > 0.0f) || !(screenPixels.y > 0.0f)) return scaling.referenceResolution;
    return screenPixels / canvasScaleFactor(scaling, screenPixels);
}

}  // namespace atelier
