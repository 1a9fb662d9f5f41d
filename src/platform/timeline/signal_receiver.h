#pragma once
#include <string_view>

#include "platform/scene/component.h"

namespace atelier {

// What a timeline's signal markers call: a component on the director's object (the first one found). The
// director hands it each marker's signal name as the clock passes the marker.
class SignalReceiver : public Component {
  public:
    virtual void receive(std::string_view signal) = 0;
};

}  // namespace atelier
