#include "level/PlayerInputHandler.h"

#include "platform/input/pointer_device.h"

namespace atelier {

PlayerInputHandler::PlayerInputHandler(PlayerInputState& inputState, IPointerDevice& pointer)
    : _inputState(inputState), _pointer(pointer) {}

void PlayerInputHandler::Tick() {
    const PointerFrame& frame = _pointer.current();
    // This order is part of the contract: position first, then down, up and held.
    _inputState.MousePosition.set(glm::vec3(frame.position.x, frame.position.y, 0.0f));
    _inputState.HandleEnter.set(frame.wentDown);
    _inputState.HandleOut.set(frame.wentUp);
    _inputState.HandleStay.set(frame.isDown);
}

}  // namespace atelier
