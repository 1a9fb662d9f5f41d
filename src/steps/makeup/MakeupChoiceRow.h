#pragma once
#include "screens/ChoiceRow.h"

namespace atelier {

// The makeup step's row: each button shows its accessory ("Makeup_" + need) as a sticker in one of the
// decorated frames, chosen at random, behind it.
class MakeupChoiceRow : public IChoiceRowPresenter {
  public:
    Routine Present(const ChoiceRowContext& context) const override;
    bool ReshapesButtons() const override { return true; }
    bool DrawsOwnFrames() const override { return true; }
};

}  // namespace atelier
