/*
 * Queues the window's pointer events as they arrive and folds them into one frame state on
 * refresh. Position and isDown carry over between frames, while the went flags last for one.
 */
#include "platform/sdl/sdl_pointer_device.h"

namespace atelier {

SdlPointerDevice::SdlPointerDevice(SdlWindow& window) : window_(window) {
    window_.addPointerListener(this);
}

SdlPointerDevice::~SdlPointerDevice() {
    window_.removePointerListener(this);
}

void SdlPointerDevice::onPointerEvent(const WindowPointerEvent& event) {
    pending_.push_back(event);
}

void SdlPointerDevice::refresh() {
    frame_.wentDown = false;
    frame_.wentUp = false;
    for (const WindowPointerEvent& event : pending_) {
        frame_.position = event.position;
        switch (event.kind) {
            case WindowPointerEvent::Kind::Down:
                // Only a change counts: Down then Up in one batch sets both flags and leaves
                // isDown false.
                if (!frame_.isDown) frame_.wentDown = true;
                frame_.isDown = true;
                break;
            case WindowPointerEvent::Kind::Up:
                if (frame_.isDown) frame_.wentUp = true;
                frame_.isDown = false;
                break;
            case WindowPointerEvent::Kind::Move:
                break;
        }
    }
    pending_.clear();
}

}  // namespace atelier
