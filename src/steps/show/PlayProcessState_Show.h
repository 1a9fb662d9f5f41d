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

    class Factory : public IPlayProcessStateKindFactory {
      public:
        Factory(EventBus& bus, LevelFacade& levelFacade) : _bus(bus), _levelFacade(levelFacade) {}
        std::unique_ptr<PlayProcessState> Create() override {
            return std::make_unique<PlayProcessState_Show>(_bus, _levelFacade);
        }

      private:
        EventBus& _bus;
        LevelFacade& _levelFacade;
    };

  private:
    LevelFacade& _levelFacade;
};

}  // namespace atelier
