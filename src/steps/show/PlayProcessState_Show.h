#pragma once
#include <memory>

#include "level/LevelFacade.h"
#include "level/PlayProcessState.h"

namespace atelier {

// The model shows the finished outfit; the step only tells the level which kind is current.
class PlayProcessState_Show : public PlayProcessState {
  public:
    struct Settings {};

    PlayProcessState_Show(EventBus& bus, LevelFacade& levelFacade)
        : PlayProcessState(bus), _levelFacade(levelFacade) {}

    void Start() override { _levelFacade.NowPlayProcessState = PlayProcessStates::Show; }
    void Update() override {}
    void Dispose() override {}

  private:
    LevelFacade& _levelFacade;
};

}  // namespace atelier
