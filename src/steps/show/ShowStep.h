#pragma once
#include "steps/StepKind.h"
#include "steps/show/PlayProcessState_Show.h"

namespace atelier {

// The model showing the finished outfit: a state of the step machine, built by no step list.
class ShowStep : public StepKind {
  public:
    PlayProcessStates Kind() const override { return PlayProcessStates::Show; }
    std::unique_ptr<IPlayProcessStateKindFactory> MakeFactory(const StepServices& s) const override {
        return MakeStateFactory([&bus = s.bus, &level = s.levelFacade] {
            return std::make_unique<PlayProcessState_Show>(bus, level);
        });
    }
};

}  // namespace atelier
