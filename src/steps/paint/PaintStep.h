#pragma once
#include "steps/StepKind.h"
#include "steps/paint/PaintChoiceRow.h"

namespace atelier {

// The spray-painting step. So far only its row of colours is in the game; its state is not built yet.
class PaintStep : public StepKind {
  public:
    PlayProcessStates Kind() const override { return PlayProcessStates::Paint; }
    const IChoiceRowPresenter* ChoiceRow() const override { return &_choiceRow; }

  private:
    PaintChoiceRow _choiceRow;
};

}  // namespace atelier
