#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/pointer_device.h"

namespace atelier {

// A finger driven by code, for tests and bots. Actions queue up and take effect together at the next
// refresh(), in order: a press and a release queued before one refresh give a frame that went down and up and
// is no longer down. The position stays where the last action left it.
class ScriptedPointerDevice : public IPointerDevice {
  public:
    // Puts the finger down at a point (view pixels, origin bottom-left). Pressing while down only moves it.
    void press(glm::vec2 position);
    // Moves the finger, down or not.
    void moveTo(glm::vec2 position);
    // Lifts the finger where it is; nothing if it is already up.
    void release();

    void refresh() override;
    const PointerFrame& current() const override { return frame_; }

    // Whether the finger will be down once the queued actions are applied.
    bool pendingDown() const;

  private:
    enum class Kind { Press, Move, Release };
    struct Action {
        Kind kind;
        glm::vec2 position;
    };
    std::vector<Action> pending_;
    PointerFrame frame_;
};

}  // namespace atelier
