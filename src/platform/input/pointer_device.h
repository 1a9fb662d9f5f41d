#pragma once
#include <glm/vec2.hpp>

namespace atelier {

// What the primary pointer (finger or mouse) did during one frame. Positions are screen pixels of the
// game's view with the origin at the bottom-left and y up.
struct PointerFrame {
    glm::vec2 position{0.0f, 0.0f};
    bool wentDown = false;  // pressed during this frame
    bool wentUp = false;    // released during this frame
    bool isDown = false;    // held at the end of this frame
};

// A source of pointer input, refreshed once at the start of every frame.
class IPointerDevice {
  public:
    virtual ~IPointerDevice() = default;
    // Gathers what happened since the last refresh; current() then reports it for the whole frame.
    virtual void refresh() = 0;
    virtual const PointerFrame& current() const = 0;
};

}  // namespace atelier
