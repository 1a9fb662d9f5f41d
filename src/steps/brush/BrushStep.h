#pragma once
#include "steps/StepKind.h"
#include "steps/brush/BrushChoiceRow.h"

namespace atelier {

// The printing step. So far only its row of patterns is in the game; its state is not built yet.
class BrushStep : public StepKind {
  public:
    PlayProcessStates Kind() const override { return PlayProcessStates::Brush; }
    const IChoiceRowPresenter* ChoiceRow() const override { return &_choiceRow; }

  private:
    BrushChoiceRow _choiceRow;
};

}  // namespace atelier
