#pragma once
#include <glm/vec2.hpp>

namespace atelier {

// A rectangle of window pixels, measured from the window's bottom-left corner (as glViewport takes it).
struct ViewRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ViewRect&) const = default;
};

// The largest centred 9:16 area of a window: the game's view, with black bars left and right on a wide
// window and above and below on a tall one. Empty for a window without area.
ViewRect letterbox(int windowWidth, int windowHeight);

// Converts a point given in window pixels from the top-left corner (as the mouse reports it) to pixels of the
// game's view, origin bottom-left and y up, clamped into the view so that a finger held over a black bar
// stays on the view's edge.
glm::vec2 viewPointFromWindow(const ViewRect& view, int windowHeight, glm::vec2 windowPointFromTop);

}  // namespace atelier
