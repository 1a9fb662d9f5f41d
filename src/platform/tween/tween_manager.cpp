#include "platform/tween/tween_manager.h"

#include <algorithm>

namespace atelier {

TweenId TweenManager::start(TweenSettings settings) {
    auto tween = std::make_shared<Running>();
    tween->id = nextId_++;
    tween->settings = std::move(settings);
    tweens_.push_back(tween);
    return tween->id;
}

void TweenManager::finish(Running& tween, bool complete) {
    if (tween.finished) return;
    tween.finished = true;
    if (!complete) return;
    if (!tween.started && tween.settings.onStart) tween.settings.onStart();
    if (tween.settings.apply) tween.settings.apply(1.0f);
    if (tween.settings.onComplete) tween.settings.onComplete();
}

void TweenManager::kill(TweenId id, bool complete) {
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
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
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [id](const auto& t) { return t->id == id && !t->finished; });
}

void TweenManager::update() {
    const std::size_t count = tweens_.size();  // tweens started by a completion wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Running> tween = tweens_[i];
        if (tween->finished) continue;
        tween->elapsed += tween->settings.unscaled ? clock_.unscaledDelta() : clock_.delta();
        double active = tween->elapsed - tween->settings.delay;
        if (active < 0.0) continue;
        if (!tween->started) {
            tween->started = true;
            if (tween->settings.onStart) tween->settings.onStart();
            if (tween->finished) continue;
        }
        const double duration = tween->settings.duration;
        const float linear =
            duration <= 0.0 ? 1.0f : static_cast<float>(std::min(1.0, active / duration + kTimeEpsilon));
        if (tween->settings.apply) tween->settings.apply(evaluateEase(tween->settings.ease, linear));
        if (linear >= 1.0f && !tween->finished) {
            tween->finished = true;
            if (tween->settings.onComplete) tween->settings.onComplete();
        }
    }
    std::erase_if(tweens_, [](const auto& t) { return t->finished; });
}

std::size_t TweenManager::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->finished; }));
}

}  // namespace atelier
