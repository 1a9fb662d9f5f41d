#pragma once
#include "platform/engine/lifecycle.h"

namespace atelier {

// Brings up the outside kits (ads, analytics) at start; here that is only a log line.
class Module_SDKInit : public IInitializable {
  public:
    void Initialize() override;
};

}  // namespace atelier
