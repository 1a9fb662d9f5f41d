#pragma once
#include "steps/StepKind.h"
#include "steps/transition/TransitionStates.h"

namespace atelier {

// A state of the step machine between the playable steps (Start, End, Changing): a factory and nothing else.
template <class State, PlayProcessStates K>
class TransitionStep : public StepKind {
  public:
    PlayProcessStates Kind() const override { return K; }
    std::unique_ptr<IPlayProcessStateKindFactory> MakeFactory(const StepServices& s) const override {
        return MakeStateFactory([&bus = s.bus] { return std::make_unique<State>(bus); });
    }
};

using StartStep = TransitionStep<PlayProcessState_Start, PlayProcessStates::Start>;
using EndStep = TransitionStep<PlayProcessState_End, PlayProcessStates::End>;
using ChangingStep = TransitionStep<PlayProcessState_Changing, PlayProcessStates::Changing>;

}  // namespace atelier
