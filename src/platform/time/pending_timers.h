#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/disposable.h"

namespace atelier {

class TimerScheduler;

// One-shot timers a service keeps until they fire: each fires whoever asked for it, and all still waiting
// are cancelled with clear() (or with the collection). Fired ones are dropped as new ones are set.
class PendingTimers {
  public:
    explicit PendingTimers(TimerScheduler& timers) : _timers(timers) {}

    void after(double seconds, std::function<void()> action);
    void clear() { _pending.clear(); }

  private:
    struct Pending {
        std::shared_ptr<bool> fired;
        Disposable handle;
    };
    TimerScheduler& _timers;
    std::vector<Pending> _pending;
};

}  // namespace atelier
