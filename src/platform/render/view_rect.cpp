/*
 * Fits a centred 9:16 view into a window and maps mouse positions into that view, turning y from
 * top-down to bottom-up.
 */
#include "platform/render/view_rect.h"

#include <algorithm>
#include <cstdint>

namespace atelier {

ViewRect letterbox(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return {};
    const std::int64_t w = windowWidth;
    const std::int64_t h = windowHeight;
    ViewRect view;
    // Cross-multiplied in 64 bits to avoid both rounding and overflow. A 1920 by 1080 window takes
    // the other branch: width 1080 * 9 / 16 = 607, x = 656.
    if (w * 16 <= h * 9) {
        // Taller than 9:16: the full width, bars above and below.
        view.width = windowWidth;
        view.height = static_cast<int>(w * 16 / 9);
    } else {
        view.height = windowHeight;
        view.width = static_cast<int>(h * 9 / 16);
    }
    // Rounding down can leave no width, as in a 1 by 1 window.
    if (view.width <= 0 || view.height <= 0) return {};
    view.x = (windowWidth - view.width) / 2;
    view.y = (windowHeight - view.height) / 2;
    return view;
}

glm::vec2 viewPointFromWindow(const ViewRect& view, int windowHeight, glm::vec2 windowPointFromTop) {
    if (view.width <= 0 || view.height <= 0) return {0.0f, 0.0f};
    const float viewTop = static_cast<float>(windowHeight - (view.y + view.height));
    const float x = windowPointFromTop.x - static_cast<float>(view.x);
    const float yFromTop = windowPointFromTop.y - viewTop;
    // The view's top pixel row, yFromTop 0, becomes height - 1, the highest valid row.
    const float y = static_cast<float>(view.height) - 1.0f - yFromTop;
    return {std::clamp(x, 0.0f, static_cast<float>(view.width - 1)),
            std::clamp(y, 0.0f, static_cast<float>(view.height - 1))};
}

}  // namespace atelier
