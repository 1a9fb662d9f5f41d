#pragma once
#include "level/PlayerInputState.h"
#include "platform/engine/lifecycle.h"

namespace atelier {

class IPointerDevice;

// Copies the pointer into PlayerInputState every frame.
class PlayerInputHandler : public ITickable {
  public:
    PlayerInputHandler(PlayerInputState& inputState, IPointerDevice& pointer);
    void Tick() override;

  private:
    PlayerInputState& _inputState;
    IPointerDevice& _pointer;
};

}  // namespace atelier
