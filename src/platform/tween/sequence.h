#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween_manager.h"

namespace atelier {

// Tweens, pauses and calls laid out on one timeline and run as a single tween:
//   Sequence s;
//   s.append(materialFloat(...)).appendInterval(1.0);
//   s.settings.setLoops(kEndlessLoops).setTarget(picture);
//   tweens.start(std::move(s).build());
// The tweens inside keep their eases, delays and (finite) loops; the sequence's own settings hold its delay,
// loops, target, time and callbacks. A restart loop rewinds every tween to where it started; a yoyo loop
// runs the timeline backwards (calls fire only forwards).
class Sequence {
  public:
    // After everything already placed.
    Sequence& append(TweenSettings tween);
    // At the same time as the tween or call placed last.
    Sequence& join(TweenSettings tween);
    // At a time from the sequence's start.
    Sequence& insert(double at, TweenSettings tween);
    Sequence& appendInterval(double seconds);
    // Moves everything placed so far later by `seconds`.
    Sequence& prependInterval(double seconds);
    Sequence& appendCallback(std::function<void()> call);
    Sequence& insertCallback(double at, std::function<void()> call);

    // The length of one cycle.
    double duration() const;
    // The sequence as one tween for TweenManager::start.
    TweenSettings build() &&;

    // The outer tween: its duration, ease and apply are set by build().
    TweenSettings settings = linearSettings();

  private:
    static TweenSettings linearSettings() {
        TweenSettings s;
        s.ease = Ease::Linear;
        return s;
    }
    struct Item {
        double at = 0.0;
        TweenSettings tween;  // a call has no apply and a zero duration
        bool isCall = false;
        bool started = false;
        bool completed = false;
    };
    class Timeline;

    std::vector<Item> items_;
    double cursor_ = 0.0;
    double lastAt_ = 0.0;
};

}  // namespace atelier
