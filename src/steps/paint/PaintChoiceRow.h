#pragma once
#include "screens/ChoiceRow.h"

namespace atelier {

// The painting step's row: each button is a swatch of its colour (the need's entry among the level
// document's Colors); the first is chosen at once.
class PaintChoiceRow : public IChoiceRowPresenter {
  public:
    Routine Present(const ChoiceRowContext& context) const override;
};

}  // namespace atelier
