#pragma once
#include "screens/ChoiceRow.h"

namespace atelier {

// The printing step's row: each button shows its pattern (the main texture of "Mat_Brush_" + need) on a
// card; the first is chosen at once.
class BrushChoiceRow : public IChoiceRowPresenter {
  public:
    Routine Present(const ChoiceRowContext& context) const override;
};

}  // namespace atelier
