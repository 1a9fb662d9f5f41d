#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/disposable.h"
#include "platform/time/frame_clock.h"

namespace atelier {

// One-shot and repeating timers and the every-frame and next-frame signals. Each returns a Disposable:
// whoever holds it owns the timer, and disposing it cancels the timer. A timer whose owner outlives a
// step (a service) keeps running after the step is gone.
class TimerScheduler {
  public:
    enum class TimeKind { Scaled, Unscaled };

    explicit TimerScheduler(const FrameClock& clock) : clock_(clock) {}
    TimerScheduler(const TimerScheduler&) = delete;
    TimerScheduler& operator=(const TimerScheduler&) = delete;

    // Calls `action` once, on the first frame at least `seconds` after now.
    Disposable after(double seconds, std::function<void()> action, TimeKind kind = TimeKind::Scaled);
    // Calls `action` every `period` seconds (at most once a frame) until disposed.
    Disposable every(double period, std::function<void()> action, TimeKind kind = TimeKind::Scaled);
    // Calls `action` on the next frame, once.
    Disposable nextFrame(std::function<void()> action);
    // Calls `action` once per frame, from the next frame on, until disposed.
    Disposable everyFrame(std::function<void()> action);

    // Fires the due timers and next-frame signals, in order of due time, then of creation.
    void runTimers();
    // Runs the every-frame signal subscribers, in subscription order.
    void runEveryFrame();

    std::size_t pendingCount() const;

  private:
    struct Timer {
        std::uint64_t sequence = 0;
        double due = 0.0;
        double period = 0.0;  // 0 for a one-shot
        TimeKind kind = TimeKind::Scaled;
        std::uint64_t notBeforeFrame = 0;
        std::function<void()> action;
        bool cancelled = false;
    };
    double now(TimeKind kind) const {
        return kind == TimeKind::Scaled ? clock_.time() : clock_.unscaledTime();
    }
    Disposable add(std::shared_ptr<Timer> timer, std::vector<std::shared_ptr<Timer>>& list);

    const FrameClock& clock_;
    std::uint64_t nextSequence_ = 0;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Timer>> everyFrame_;
};

}  // namespace atelier
