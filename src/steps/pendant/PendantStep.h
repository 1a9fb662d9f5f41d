#pragma once
#include "steps/StepKind.h"
#include "steps/pendant/PlayProcessState_Pendant.h"

namespace atelier {

// The pendant drag: a state of the step machine, built by no step list.
class PendantStep : public StepKind {
  public:
    explicit PendantStep(const PlayProcessState_Pendant::Settings& settings) : _settings(settings) {}

    PlayProcessStates Kind() const override { return PlayProcessStates::Pendant; }
    std::unique_ptr<IPlayProcessStateKindFactory> MakeFactory(const StepServices& s) const override {
        return MakeStateFactory([s, &settings = _settings] {
            return std::make_unique<PlayProcessState_Pendant>(s.bus, s.levelFacade, s.input, settings,
                                                              s.physics, s.mainCamera);
        });
    }

  private:
    const PlayProcessState_Pendant::Settings& _settings;
};

}  // namespace atelier
