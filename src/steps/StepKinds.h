#pragma once
#include <memory>
#include <vector>

#include "screens/ChoiceRow.h"
#include "steps/StepKind.h"

namespace atelier {

class PlayProcessStateFactory;

// The step kinds the game has, each registered once: the playing screen asks them for choice rows, the
// bot for its ways of playing, and the play scene's installer for the states and constructions.
class StepKinds : public IChoiceRowPresenters {
  public:
    // A later kind of the same PlayProcessStates replaces an earlier one.
    void Add(std::unique_ptr<StepKind> kind);

    // The kind's parts, or none for a kind nothing was registered for.
    const StepKind* Of(PlayProcessStates kind) const;
    const IChoiceRowPresenter* ChoiceRowOf(PlayProcessStates kind) const override;
    const IStepBot* BotOf(PlayProcessStates kind) const;

    // Gives the step machine every kind's factory and level construction every kind's branch.
    void Install(const StepServices& services, PlayProcessStateFactory& factory,
                 StepConstructions& constructions) const;

  private:
    std::vector<std::unique_ptr<StepKind>> _kinds;
};

}  // namespace atelier
