#pragma once
#include "platform/engine/lifecycle.h"

namespace atelier {

class FrameClock;

// The first service to start: asks for 60 frames per second.
class GameManager : public IInitializable {
  public:
    static constexpr int kTargetFrameRate = 60;
    explicit GameManager(FrameClock& clock) : _clock(clock) {}
    void Initialize() override;

  private:
    FrameClock& _clock;
};

}  // namespace atelier
