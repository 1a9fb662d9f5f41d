#include "platform/tween/sequence.h"

#include <algorithm>
#include <cmath>

namespace atelier {
namespace {

// How long a tween takes inside a sequence: its delay and every cycle (an endless tween runs once there).
double itemLength(const TweenSettings& tween) {
    const int loops = tween.endless() ? 1 : std::max(1, tween.loops);
    return tween.delay + std::max(0.0, tween.duration) * loops;
}

// The eased value of a tween `local` seconds after its delay, loops included.
float valueAt(const TweenSettings& tween, double local) {
    if (tween.duration <= 0.0) return tween.evaluate(1.0f);
    const int loops = tween.endless() ? 1 : std::max(1, tween.loops);
    const double cycles = std::clamp(local / tween.duration + kTimeEpsilon, 0.0, static_cast<double>(loops));
    int loop = std::min(loops - 1, static_cast<int>(std::floor(cycles)));
    float within = static_cast<float>(std::clamp(cycles - loop, 0.0, 1.0));
    if (tween.loopType == LoopType::Yoyo && loop % 2 == 1) within = 1.0f - within;
    return tween.evaluate(within);
}

}  // namespace

// The running state of a built sequence: which tweens have started and completed, which calls have fired.
class Sequence::Timeline {
  public:
    Timeline(std::vector<Item> items, LoopType loopType) : items_(std::move(items)), loopType_(loopType) {}

    void seek(double time) {
        if (pendingRewind_) rewind();
        if (time + kTimeEpsilon >= last_)
            forward(time);
        else
            backward(time);
        last_ = time;
    }
    // End of a cycle: the next seek starts the timeline over (restart) or runs it back (yoyo).
    void cycleDone() {
        if (loopType_ == LoopType::Restart) {
            pendingRewind_ = true;
            return;
        }
        for (Item& item : items_) item.completed = false;
        for (Item& item : items_)
            if (item.isCall) item.started = false;
    }

  private:
    void forward(double time) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            Item& item = items_[i];
            const TweenSettings& tween = item.tween;
            const double begin = item.at + (item.isCall ? 0.0 : tween.delay);
            if (time + kTimeEpsilon < begin) continue;
            if (!item.started) {
                item.started = true;
                if (item.isCall) {
                    if (tween.onComplete) tween.onComplete();
                    continue;
                }
                if (tween.onStart) tween.onStart();
            }
            if (item.isCall || (tween.alive && !tween.alive())) continue;
            if (tween.apply) tween.apply(valueAt(tween, time - begin));
            if (!item.completed && time + kTimeEpsilon >= item.at + itemLength(tween)) {
                item.completed = true;
                if (tween.onComplete) tween.onComplete();
            }
        }
    }
    // Running back (a yoyo cycle, or a rewind): tweens that now lie ahead go back to their start values,
    // latest first; then the ones already begun play at their place, earliest first, so that of two tweens
    // of one value the later one wins, as it does running forwards.
    void backward(double time) {
        for (std::size_t i = items_.size(); i-- > 0;) {
            Item& item = items_[i];
            if (item.isCall || !item.started || time + kTimeEpsilon >= begin(item)) continue;
            applyValue(item, 0.0);
        }
        for (Item& item : items_) {
            if (item.isCall || !item.started || time + kTimeEpsilon < begin(item)) continue;
            applyValue(item, time - begin(item));
        }
    }
    static double begin(const Item& item) { return item.at + (item.isCall ? 0.0 : item.tween.delay); }
    static void applyValue(const Item& item, double local) {
        const TweenSettings& tween = item.tween;
        if (tween.alive && !tween.alive()) return;
        if (tween.apply) tween.apply(valueAt(tween, std::max(0.0, local)));
    }
    // Everything back to where it started; the tweens keep the start values they read the first time.
    void rewind() {
        pendingRewind_ = false;
        backward(-1.0);
        for (Item& item : items_) {
            item.completed = false;
            if (item.isCall) item.started = false;
        }
        last_ = -1.0;
    }

    std::vector<Item> items_;
    LoopType loopType_;
    double last_ = -1.0;
    bool pendingRewind_ = false;
};

Sequence& Sequence::append(TweenSettings tween) {
    return insert(cursor_, std::move(tween));
}

Sequence& Sequence::join(TweenSettings tween) {
    const double at = lastAt_;
    insert(at, std::move(tween));
    return *this;
}

Sequence& Sequence::insert(double at, TweenSettings tween) {
    at = std::max(0.0, at);
    cursor_ = std::max(cursor_, at + itemLength(tween));
    lastAt_ = at;
    items_.push_back({at, std::move(tween), false});
    return *this;
}

Sequence& Sequence::appendInterval(double seconds) {
    cursor_ += std::max(0.0, seconds);
    return *this;
}

Sequence& Sequence::prependInterval(double seconds) {
    seconds = std::max(0.0, seconds);
    for (Item& item : items_) item.at += seconds;
    cursor_ += seconds;
    lastAt_ += seconds;
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> call) {
    return insertCallback(cursor_, std::move(call));
}

Sequence& Sequence::insertCallback(double at, std::function<void()> call) {
    at = std::max(0.0, at);
    TweenSettings tween;
    tween.onComplete = std::move(call);
    lastAt_ = at;
    cursor_ = std::max(cursor_, at);
    items_.push_back({at, std::move(tween), true});
    return *this;
}

double Sequence::duration() const {
    return cursor_;
}

TweenSettings Sequence::build() && {
    TweenSettings outer = std::move(settings);
    const double length = cursor_;
    auto timeline = std::make_shared<Timeline>(std::move(items_), outer.loopType);
    outer.duration = length;
    outer.apply = [timeline, length](float progress) { timeline->seek(length * progress); };
    outer.onStepComplete = [timeline, own = std::move(outer.onStepComplete)] {
        timeline->cycleDone();
        if (own) own();
    };
    return outer;
}

}  // namespace atelier
