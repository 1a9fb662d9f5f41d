/*
 * Turns scripted pointer actions into per-frame input: press, moveTo and release only queue, and
 * refresh applies the queue in order to frame_ and empties it. A press and release queued together
 * give one frame with wentDown and wentUp set and isDown false.
 */
#include "platform/headless/scripted_pointer_device.h"

namespace atelier {

void ScriptedPointerDevice::press(glm::vec2 position) {
    pending_.push_back({Kind::Press, position});
}

void ScriptedPointerDevice::moveTo(glm::vec2 position) {
    pending_.push_back({Kind::Move, position});
}

void ScriptedPointerDevice::release() {
    pending_.push_back({Kind::Release, {}});
}

// Replays the queue without consuming it, giving the isDown that the next refresh will produce.
bool ScriptedPointerDevice::pendingDown() const {
    bool down = frame_.isDown;
    for (const Action& action : pending_) {
        if (action.kind == Kind::Press) down = true;
        if (action.kind == Kind::Release) down = false;
    }
    return down;
}

void ScriptedPointerDevice::refresh() {
    frame_.wentDown = false;
    frame_.wentUp = false;
    for (const Action& action : pending_) {
        switch (action.kind) {
            case Kind::Press:
                frame_.position = action.position;
                // A press while already down moves the pointer but is no new press.
                if (!frame_.isDown) frame_.wentDown = true;
                frame_.isDown = true;
                break;
            case Kind::Move:
                frame_.position = action.position;
                break;
            case Kind::Release:
                if (frame_.isDown) frame_.wentUp = true;
                frame_.isDown = false;
                break;
        }
    }
    pending_.clear();
}

}  // namespace atelier
