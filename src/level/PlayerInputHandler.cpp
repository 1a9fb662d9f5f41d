#include "level/PlayerInputHandler.h"

#include "platform/input/pointer_device.h"
#include "platform/ui/ui_input_router.h"

namespace atelier {

PlayerInputHandler::PlayerInputHandler(PlayerInputState& inputState, IPointerDevice& pointer,
                                       const UIInputRouter* ui)
    : _inputState(inputState), _pointer(pointer), _ui(ui) {}

void PlayerInputHandler::Tick() {
    const PointerFrame& frame = _pointer.current();
    // The UI routed this frame's pointer before the steps run; it keeps a press it took until the next one.
    const bool toStage = !(_ui && _ui->pressIsOnUi());
    // This order is part of the contract: position first, then down, up and held.
    _inputState.MousePosition.set(glm::vec3(frame.position.x, frame.position.y, 0.0f));
    _inputState.HandleEnter.set(frame.wentDown && toStage);
    _inputState.HandleOut.set(frame.wentUp && toStage);
    _inputState.HandleStay.set(frame.isDown && toStage);
}

}  // namespace atelier
