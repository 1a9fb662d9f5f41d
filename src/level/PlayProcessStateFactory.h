#pragma once
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "level/PlayProcessState.h"
#include "level/PlayProcessStates.h"

namespace atelier {

// Asking for a step kind that has no factory: the request stops with this error.
class StepKindRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Turns a step kind into a fresh step object. Holds one factory per kind, in the kinds' order; the step
// kinds give theirs at the composition root.
class PlayProcessStateFactory {
  public:
    // Gives a kind its factory; a kind without one is refused (no behaviour, or not built yet).
    void Add(PlayProcessStates state, std::unique_ptr<IPlayProcessStateKindFactory> factory);

    // A new step of the kind; throws StepKindRefused for a kind without a factory or outside the kinds.
    std::unique_ptr<PlayProcessState> CreateState(PlayProcessStates state);
    bool CanCreate(PlayProcessStates state) const;
    // Why a kind cannot be created (empty when it can).
    std::string RefusalReason(PlayProcessStates state) const;

  private:
    IPlayProcessStateKindFactory* slot(PlayProcessStates state) const;

    std::array<std::unique_ptr<IPlayProcessStateKindFactory>, kPlayProcessStateCount> _factories;
};

}  // namespace atelier
