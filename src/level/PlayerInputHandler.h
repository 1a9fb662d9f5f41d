#pragma once
#include "level/PlayerInputState.h"
#include "platform/engine/lifecycle.h"

namespace atelier {

class IPointerDevice;
class UIInputRouter;

// Copies the pointer into PlayerInputState every frame. A press the UI took (it landed on a button or any
// other element that catches touches) is the UI's from the press to the release: the steps see neither its
// press, nor its hold, nor its release, only where the pointer is. A press that started on the stage stays
// the stage's wherever the finger goes.
class PlayerInputHandler : public ITickable {
  public:
    // `ui` routes the finger to the screens earlier in the frame; without it every press is the stage's.
    PlayerInputHandler(PlayerInputState& inputState, IPointerDevice& pointer, const UIInputRouter* ui = nullptr);
    void Tick() override;

  private:
    PlayerInputState& _inputState;
    IPointerDevice& _pointer;
    const UIInputRouter* _ui;
};

}  // namespace atelier
