#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/time/frame_clock.h"
#include "platform/tween/ease.h"

namespace atelier {

// One tween: drives `apply` with the eased progress from 0 to 1 over `duration` seconds.
struct TweenSettings {
    double duration = 0.0;
    Ease ease = Ease::OutQuad;
    double delay = 0.0;
    bool unscaled = false;
    // What the tween animates, for killing all tweens of one thing at once.
    const void* target = nullptr;
    // Called when the tween starts (after its delay): the place to read the value it starts from.
    std::function<void()> onStart;
    std::function<void(float easedProgress)> apply;
    std::function<void()> onComplete;
};

using TweenId = std::uint64_t;

// Runs the game's tweens once per frame, after the frame's updates.
class TweenManager {
  public:
    explicit TweenManager(const FrameClock& clock) : clock_(clock) {}
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    TweenId start(TweenSettings settings);
    // Stops a tween where it is; with `complete` it first jumps to the end and reports completion.
    void kill(TweenId id, bool complete = false);
    // Stops every tween of the target; returns how many.
    int killTarget(const void* target, bool complete = false);
    bool isActive(TweenId id) const;

    void update();
    std::size_t activeCount() const;

  private:
    struct Running {
        TweenId id = 0;
        TweenSettings settings;
        double elapsed = 0.0;
        bool started = false;
        bool finished = false;
    };
    void finish(Running& tween, bool complete);

    const FrameClock& clock_;
    TweenId nextId_ = 1;
    std::vector<std::shared_ptr<Running>> tweens_;
};

}  // namespace atelier
