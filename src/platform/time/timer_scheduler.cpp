/*
 * Runs callbacks against a FrameClock. The public calls build a Timer and pass it to add(), which
 * lists it and returns a handle that only marks it cancelled; the run methods skip marked timers
 * and sweep them out at the end. The clock must have begun a new frame before a run can fire
 * timers made in the previous one.
 */
#include "platform/time/timer_scheduler.h"

#include <algorithm>

namespace atelier {

Disposable TimerScheduler::add(std::shared_ptr<Timer> timer, std::vector<std::shared_ptr<Timer>>& list) {
    timer->sequence = nextSequence_++;
    // Never fire in the frame that created the timer, whatever phase created it.
    timer->notBeforeFrame = clock_.frameCount() + 1;
    list.push_back(timer);
    // The handle doesn't keep the timer alive, so disposing it after the timer is gone does
    // nothing.
    std::weak_ptr<Timer> weak = timer;
    return Disposable([weak] {
        if (auto t = weak.lock()) {
            t->cancelled = true;
            t->action = nullptr;  // release what the action captured now, not when the list is swept
        }
    });
}

Disposable TimerScheduler::after(double seconds, std::function<void()> action, TimeKind kind) {
    auto timer = std::make_shared<Timer>();
    timer->due = now(kind) + std::max(0.0, seconds);
    timer->kind = kind;
    timer->action = std::move(action);
    return add(std::move(timer), timers_);
}

Disposable TimerScheduler::every(double period, std::function<void()> action, TimeKind kind) {
    auto timer = std::make_shared<Timer>();
    // Keeps the period above 0, since runTimers() takes a period of 0 for a one-shot.
    timer->period = std::max(period, 1e-6);
    timer->due = now(kind) + timer->period;
    timer->kind = kind;
    timer->action = std::move(action);
    return add(std::move(timer), timers_);
}

Disposable TimerScheduler::nextFrame(std::function<void()> action) {
    auto timer = std::make_shared<Timer>();
    timer->due = 0.0;  // due at once; held back only by notBeforeFrame
    timer->kind = TimeKind::Unscaled;
    timer->action = std::move(action);
    return add(std::move(timer), timers_);
}

Disposable TimerScheduler::everyFrame(std::function<void()> action) {
    auto timer = std::make_shared<Timer>();
    timer->action = std::move(action);
    return add(std::move(timer), everyFrame_);
}

void TimerScheduler::runTimers() {
    const std::uint64_t frame = clock_.frameCount();
    // Due timers are gathered apart because actions may add to timers_ while they run.
    std::vector<std::shared_ptr<Timer>> due;
    for (const auto& t : timers_) {
        if (!t->cancelled && frame >= t->notBeforeFrame && now(t->kind) + kTimeEpsilon >= t->due)
            due.push_back(t);
    }
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a->due != b->due ? a->due < b->due : a->sequence < b->sequence;
    });
    for (const auto& t : due) {
        if (t->cancelled) continue;  // an earlier action in this frame cancelled it
        if (t->period > 0.0) {
            // Advances from the due time, not from now, so a late timer keeps its rhythm. With
            // period 0.1 and frames of 0.25, it fires at 0.25 and is next due at 0.2, so it fires
            // again the following frame.
            t->due += t->period;
            // Copied because disposing the timer clears t->action, which would destroy the
            // function while it runs.
            auto action = t->action;  // the action may dispose its own timer
            action();
        } else {
            t->cancelled = true;
            auto action = std::move(t->action);
            action();
        }
    }
    std::erase_if(timers_, [](const auto& t) { return t->cancelled; });
}

void TimerScheduler::runEveryFrame() {
    const std::uint64_t frame = clock_.frameCount();
    // Fixed up front, so subscribers added by an action wait for a later run. Indexing and the
    // shared_ptr copy withstand the list growing meanwhile.
    const std::size_t count = everyFrame_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Timer> t = everyFrame_[i];
        if (t->cancelled || frame < t->notBeforeFrame) continue;
        auto action = t->action;
        action();
    }
    std::erase_if(everyFrame_, [](const auto& t) { return t->cancelled; });
}

std::size_t TimerScheduler::pendingCount() const {
    std::size_t n = 0;
    for (const auto& t : timers_) n += t->cancelled ? 0 : 1;
    for (const auto& t : everyFrame_) n += t->cancelled ? 0 : 1;
    return n;
}

}  // namespace atelier
