/*
 * Turns elapsed clock time into eased progress and hands it to the apply callback of each
 * registered tween. On each frame update adds the delta, waits out the delay, fires onStart once
 * and calls advance, which closes the cycles that have passed and applies the position inside the
 * current one. The finished flag is how the paths agree: killing or completing a tween only sets
 * it, and update erases flagged entries once its loop is over. Callbacks can therefore start or
 * kill tweens while the list is being walked.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace atelier {

float TweenSettings::evaluate(float progress) const {
    // The curve gets clamped progress, while the ease below gets it as given. An empty curve falls
    // back to the ease.
    if (curve && !curve->empty()) return curve->evaluateNormalized(std::clamp(progress, 0.0f, 1.0f));
    return evaluateEase(ease, progress);
}

double TweenSettings::activeLength() const {
    // Tested before endless(), so an endless tween of zero duration reports 0, which matches
    // advance completing it at once.
    if (duration <= 0.0) return 0.0;
    if (endless()) return std::numeric_limits<double>::infinity();
    return duration * std::max(1, loops);
}

std::function<void()> TweenSettings::chain(std::function<void()> first, std::function<void()> then) {
    // Calling an empty std::function throws, so a lone hook is returned unwrapped.
    if (!first) return then;
    if (!then) return first;
    return [first = std::move(first), then = std::move(then)] {
        first();
        then();
    };
}

TweenId TweenManager::start(TweenSettings settings) {
    auto tween = std::make_shared<Running>();
    tween->id = nextId_++;
    tween->settings = std::move(settings);
    tweens_.push_back(tween);
    return tween->id;
}

void TweenManager::applyAt(Running& tween, int loop, float linear) {
    // Mirrored before easing, so the way back retraces the same eased values: cycle 1 at 0.25
    // evaluates at 0.75.
    if (tween.settings.loopType == LoopType::Yoyo && loop % 2 == 1) linear = 1.0f - linear;
    if (tween.settings.apply) tween.settings.apply(tween.settings.evaluate(linear));
}

void TweenManager::finish(Running& tween, bool complete) {
    if (tween.finished) return;
    // Set before the callbacks run, so a callback that kills this tween again returns at the guard
    // above.
    tween.finished = true;
    if (!complete) return;
    const TweenSettings& s = tween.settings;
    // A tween killed during its delay has not read its start value yet, and apply may blend from
    // it.
    if (!tween.started && s.onStart) s.onStart();
    tween.started = true;
    // A finite tween ends where its last cycle ends; an endless one on its "to" value.
    const int last = s.endless() || s.duration <= 0.0 ? 0 : std::max(1, s.loops) - 1;
    // With Yoyo and 2 loops, last is 1 and the 1.0 flips to 0, so the tween ends back at its start
    // value.
    applyAt(tween, last, 1.0f);
    if (s.onComplete) s.onComplete();
}

void TweenManager::kill(TweenId id, bool complete) {
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // The copied pointer keeps the tween valid if a callback starts another and the vector
        // reallocates.
        std::shared_ptr<Running> tween = tweens_[i];
        if (tween->id == id) finish(*tween, complete);
    }
}

int TweenManager::killTarget(const void* target, bool complete) {
    int killed = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Running> tween = tweens_[i];
        if (target && tween->settings.target == target && !tween->finished) {
            finish(*tween, complete);
            ++killed;
        }
    }
    return killed;
}

bool TweenManager::isActive(TweenId id) const {
    // Finished tweens stay listed until update erases them, so the flag must be tested too.
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [id](const auto& t) { return t->id == id && !t->finished; });
}

int TweenManager::countTarget(const void* target) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [target](const auto& t) {
        return target && t->settings.target == target && !t->finished;
    }));
}

void TweenManager::advance(Running& tween, double active) {
    const TweenSettings& s = tween.settings;
    if (s.duration <= 0.0) {
        completeLastCycle(tween, 0);
        return;
    }
    // 60 frames of 1/60 s make exactly one second.
    const double cycles = active / s.duration + kTimeEpsilon;
    const int total = s.endless() ? std::numeric_limits<int>::max() : std::max(1, s.loops);
    const bool done = cycles >= static_cast<double>(total);
    // With duration 0.5, 3 loops and 1.2 s active, cycles is 2.4: cycles 0 and 1 are closed, then
    // cycle 2 is applied at 0.4.
    const int current = done ? total - 1 : static_cast<int>(std::floor(cycles));
    // Close every cycle this frame has passed, in order.
    while (tween.loop < current) {
        if (!closeCycle(tween, tween.loop)) return;
        ++tween.loop;
    }
    if (done) {
        completeLastCycle(tween, tween.loop);
        return;
    }
    const double within = std::clamp(cycles - current, 0.0, 1.0);
    applyAt(tween, tween.loop, static_cast<float>(within));
}

bool TweenManager::closeCycle(Running& tween, int loop) {
    applyAt(tween, loop, 1.0f);
    if (tween.finished) return false;
    if (tween.settings.onStepComplete) tween.settings.onStepComplete();
    return !tween.finished;
}

void TweenManager::completeLastCycle(Running& tween, int loop) {
    if (!closeCycle(tween, loop)) return;
    // Set before onComplete, so a completing kill from inside that callback cannot report
    // completion twice.
    tween.finished = true;
    if (tween.settings.onComplete) tween.settings.onComplete();
}

void TweenManager::update() {
    const std::size_t count = tweens_.size();  // tweens started by a completion wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Running> tween = tweens_[i];
        if (tween->finished) continue;
        if (tween->settings.alive && !tween->settings.alive()) {
            tween->finished = true;
            continue;
        }
        tween->elapsed += tween->settings.unscaled ? clock_.unscaledDelta() : clock_.delta();
        // Time beyond the delay counts: elapsed 0.6 with delay 0.5 starts the tween 0.1 s in.
        const double active = tween->elapsed - tween->settings.delay;
        if (active < 0.0) continue;
        if (!tween->started) {
            tween->started = true;
            if (tween->settings.onStart) tween->settings.onStart();
            if (tween->finished) continue;
        }
        advance(*tween, active);
    }
    std::erase_if(tweens_, [](const auto& t) { return t->finished; });
}

std::size_t TweenManager::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->finished; }));
}

}  // namespace atelier
