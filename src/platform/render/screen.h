#pragma once
#include <glm/vec2.hpp>

namespace atelier {

// The size in pixels of the game's view (what pointer positions and screen points are measured in, origin
// bottom-left). The engine keeps it up to date from its display; 720 x 1280 until a display says otherwise.
class Screen {
  public:
    static glm::ivec2 size();
    static int width() { return size().x; }
    static int height() { return size().y; }
    static void setSize(glm::ivec2 size);  // an empty size is ignored
    static void reset() { setSize({720, 1280}); }
};

}  // namespace atelier
