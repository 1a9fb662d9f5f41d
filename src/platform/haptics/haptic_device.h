#pragma once
#include <vector>

#include "platform/haptics/haptic_kind.h"

namespace atelier {

// The phone's vibration motor. Desktop and headless runs have none: they record the requests.
class IHapticDevice {
  public:
    virtual ~IHapticDevice() = default;
    virtual void play(HapticKind kind) = 0;
};

class RecordingHapticDevice : public IHapticDevice {
  public:
    void play(HapticKind kind) override { requests_.push_back(kind); }
    const std::vector<HapticKind>& requests() const { return requests_; }
    void clear() { requests_.clear(); }

  private:
    std::vector<HapticKind> requests_;
};

}  // namespace atelier
