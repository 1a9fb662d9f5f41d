#pragma once
#include <algorithm>

#include "platform/scene/component.h"

namespace atelier {

// A progress slider; its value always lies between minValue and maxValue.
class Slider : public ComponentOf<Slider> {
  public:
    float value() const { return value_; }
    void setValue(float v) { value_ = std::clamp(v, minValue, maxValue); }
    float normalizedValue() const {
        return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
    }

    float minValue = 0.0f;
    float maxValue = 1.0f;

  private:
    float value_ = 0.0f;
};

}  // namespace atelier
