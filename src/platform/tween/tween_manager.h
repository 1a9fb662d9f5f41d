#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/time/frame_clock.h"
#include "platform/tween/animation_curve.h"
#include "platform/tween/ease.h"

namespace atelier {

// What a looping tween does at the end of each cycle: jump back to the start, or run back the way it came.
enum class LoopType { Restart, Yoyo };
ATELIER_ENUM_NAMES(LoopType, Restart, Yoyo)

inline constexpr int kEndlessLoops = -1;

// One tween: drives `apply` with the eased progress from 0 to 1 over `duration` seconds, `loops` times.
// The setters chain, so that helpers can hand back settings for the caller to adjust:
//   tweens.start(moveLocalX(t, 0.0f, 0.2).setEase(Ease::OutBack).setLoops(kEndlessLoops, LoopType::Yoyo));
struct TweenSettings {
    double duration = 0.0;
    Ease ease = Ease::OutQuad;
    // An authored curve replaces the ease: its time range is the tween's progress.
    std::shared_ptr<const AnimationCurve> curve;
    double delay = 0.0;
    // Cycles to run; kEndlessLoops (or any negative) runs until killed. 0 counts as 1.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    // What the tween animates, for killing all tweens of one thing at once.
    const void* target = nullptr;
    // Once this reads false (the object the tween animates is gone) the tween stops quietly.
    std::function<bool()> alive;
    // Called once when the tween starts (after its delay): the place to read the value it starts from.
    // Later loops start from that same value.
    std::function<void()> onStart;
    std::function<void(float easedProgress)> apply;
    // After every cycle, the last one included.
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;

    TweenSettings& setEase(Ease value) & {
        ease = value;
        curve.reset();
        return *this;
    }
    TweenSettings&& setEase(Ease value) && { return std::move(setEase(value)); }
    TweenSettings& setCurve(AnimationCurve value) & {
        curve = std::make_shared<const AnimationCurve>(std::move(value));
        return *this;
    }
    TweenSettings&& setCurve(AnimationCurve value) && { return std::move(setCurve(std::move(value))); }
    TweenSettings& setDelay(double seconds) & {
        delay = seconds;
        return *this;
    }
    TweenSettings&& setDelay(double seconds) && { return std::move(setDelay(seconds)); }
    TweenSettings& setLoops(int count, LoopType type = LoopType::Restart) & {
        loops = count;
        loopType = type;
        return *this;
    }
    TweenSettings&& setLoops(int count, LoopType type = LoopType::Restart) && {
        return std::move(setLoops(count, type));
    }
    TweenSettings& setUnscaled(bool value = true) & {
        unscaled = value;
        return *this;
    }
    TweenSettings&& setUnscaled(bool value = true) && { return std::move(setUnscaled(value)); }
    TweenSettings& setTarget(const void* value) & {
        target = value;
        return *this;
    }
    TweenSettings&& setTarget(const void* value) && { return std::move(setTarget(value)); }
    TweenSettings& setOnStart(std::function<void()> f) & {
        onStart = chain(std::move(onStart), std::move(f));
        return *this;
    }
    TweenSettings&& setOnStart(std::function<void()> f) && { return std::move(setOnStart(std::move(f))); }
    TweenSettings& setOnComplete(std::function<void()> f) & {
        onComplete = chain(std::move(onComplete), std::move(f));
        return *this;
    }
    TweenSettings&& setOnComplete(std::function<void()> f) && {
        return std::move(setOnComplete(std::move(f)));
    }

    // The eased value of linear progress p in [0, 1], by the curve when there is one.
    float evaluate(float progress) const;
    bool endless() const { return loops < 0; }
    // The time from the start (after the delay) to the end of the last cycle; infinite when endless.
    double activeLength() const;

  private:
    // Helpers install their own start hooks; a caller's hook runs after them.
    static std::function<void()> chain(std::function<void()> first, std::function<void()> then);
};

using TweenId = std::uint64_t;

// Runs the game's tweens once per frame, after the frame's updates. A tween started during an update waits
// for the next frame.
class TweenManager {
  public:
    explicit TweenManager(const FrameClock& clock) : clock_(clock) {}
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    TweenId start(TweenSettings settings);
    // Stops a tween where it is; with `complete` it first jumps to its end and reports completion (an
    // endless tween ends on its "to" value).
    void kill(TweenId id, bool complete = false);
    // Stops every tween of the target; returns how many.
    int killTarget(const void* target, bool complete = false);
    bool isActive(TweenId id) const;
    // Tweens of the target that are still running.
    int countTarget(const void* target) const;

    void update();
    std::size_t activeCount() const;

  private:
    struct Running {
        TweenId id = 0;
        TweenSettings settings;
        double elapsed = 0.0;
        int loop = 0;
        bool started = false;
        bool finished = false;
    };
    void finish(Running& tween, bool complete);
    void advance(Running& tween, double active);
    // Sets cycle `loop` at its end and tells the step listener; false once a callback finished the tween.
    static bool closeCycle(Running& tween, int loop);
    // Closes the last cycle and completes the tween.
    static void completeLastCycle(Running& tween, int loop);
    static void applyAt(Running& tween, int loop, float linear);

    const FrameClock& clock_;
    TweenId nextId_ = 1;
    std::vector<std::shared_ptr<Running>> tweens_;
};

}  // namespace atelier
