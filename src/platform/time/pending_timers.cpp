/*
 * Keeps the handles of one-shot timers, sharing a flag with each wrapped action so that the next
 * after() can drop those that have fired.
 */
#include "platform/time/pending_timers.h"

#include <algorithm>

#include "platform/time/timer_scheduler.h"

namespace atelier {

void PendingTimers::after(double seconds, std::function<void()> action) {
    std::erase_if(_pending, [](const Pending& p) { return *p.fired; });
    auto fired = std::make_shared<bool>(false);
    // The flag is set before the action runs, so an after() call from inside it already drops this
    // entry.
    Disposable handle = _timers.after(seconds, [fired, action = std::move(action)] {
        *fired = true;
        action();
    });
    _pending.push_back({std::move(fired), std::move(handle)});
}

}  // namespace atelier
