#pragma once
#include <memory>

#include "level/PlayProcessState.h"

namespace atelier {

// The steps between the playable ones: Start is current from the main scene's start until the first
// step change, Changing during every step change and from success to the next level's first step, End
// closes the process. None of them does anything itself.
template <class Derived>
class TransitionState : public PlayProcessState {
  public:
    using PlayProcessState::PlayProcessState;
    void Start() override {}
    void Update() override {}
    void Dispose() override {}
};

class PlayProcessState_Start : public TransitionState<PlayProcessState_Start> {
  public:
    using TransitionState::TransitionState;
};

class PlayProcessState_End : public TransitionState<PlayProcessState_End> {
  public:
    using TransitionState::TransitionState;
};

class PlayProcessState_Changing : public TransitionState<PlayProcessState_Changing> {
  public:
    using TransitionState::TransitionState;
};

}  // namespace atelier
