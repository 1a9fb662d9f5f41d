#pragma once
#include "platform/math/vector_math.h"

namespace atelier {

// The success screen's coin counter, where the coins of a level's reward start flying from. The success
// screen implements it.
class ISuccessCoinCounter {
  public:
    virtual ~ISuccessCoinCounter() = default;
    // The world position of the counter's text.
    virtual Vector3 CoinTextWorldPosition() const = 0;
};

}  // namespace atelier
