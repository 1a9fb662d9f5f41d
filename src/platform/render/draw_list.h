#pragma once
#include <vector>

#include "platform/math/color.h"

namespace atelier {

// Flat rectangles in the 720 x 1280 reference canvas (origin bottom-left, y up), drawn in order over the
// stage. The simple panels of start-up use it until the full UI pass draws them.
struct DrawRect {
    float x = 0, y = 0, width = 0, height = 0;
    Color color;
};

struct DrawList {
    std::vector<DrawRect> rects;
    void clear() { rects.clear(); }
    void add(float x, float y, float width, float height, Color color) {
        rects.push_back({x, y, width, height, color});
    }
};

}  // namespace atelier
