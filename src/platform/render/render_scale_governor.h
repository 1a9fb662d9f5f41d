#pragma once
#include <array>
#include <cstddef>

namespace atelier {

// Chooses the size the window draws its 3D scene at, as a fraction of the view, from how long frames take:
// where the machine cannot draw the full picture within the frame budget (a software rasteriser with few
// threads), the scene is drawn smaller and scaled up, the interface always at full size. A machine that
// keeps up never leaves 1. The scale steps down a tenth at a time (never below `kLowest`) once the middle
// frame of a whole window of frames is over the budget, and back up once the frames are fast enough that a
// step up is expected to stay within it. The expectation grows the whole frame with the scene's area, which
// is too dear where much of a frame does not shrink with the picture (the interface, the light's depth
// picture, the models' vertices): frames well inside the budget try the step up anyway, only later
// (`kTryFactor` times the wait). After a step up had to be taken back, the next try waits twice as long.
// A few slow frames (a level loading) move nothing: the middle frame of a window ignores them.
class RenderScaleGovernor {
  public:
    static constexpr float kLowest = 0.7f;
    static constexpr float kStep = 0.1f;
    static constexpr std::size_t kWindow = 20;   // frames judged together
    static constexpr double kUpWaitSeconds = 2.0;  // fast frames needed before a step up, at first
    static constexpr double kLongestUpWaitSeconds = 16.0;
    static constexpr double kTryFactor = 2.0;  // the wait before a step up the area says would not fit

    // `budgetSeconds`: the longest typical frame wanted (1/30 s holds 30 frames a second).
    explicit RenderScaleGovernor(double budgetSeconds = 1.0 / 30.0);

    // A frame took `seconds` from the last one being shown to this one. Returns true when the scale changed.
    bool frameTook(double seconds);
    float scale() const { return scale_; }
    // The middle frame of the last whole window, in seconds; 0 before the first.
    double lastTypicalFrame() const { return typical_; }

  private:
    double budget_;
    float scale_ = 1.0f;
    std::array<double, kWindow> frames_{};
    std::size_t count_ = 0;
    double typical_ = 0.0;
    double fastSeconds_ = 0.0;     // time spent in windows fast enough to step up
    double upWait_ = kUpWaitSeconds;
    bool justSteppedUp_ = false;   // the last change was a step up, and no window since has judged it
};

}  // namespace atelier
