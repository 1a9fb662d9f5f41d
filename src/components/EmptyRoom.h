#pragma once
#include "components/RoomView.h"

namespace atelier {

// A room with nothing for a step to use: the model's own steps and the fur steps play in one.
class EmptyRoom : public RoomView, public IRoomEmpty {
  public:
    std::unique_ptr<Component> clone() const override { return std::make_unique<EmptyRoom>(*this); }
};

}  // namespace atelier
