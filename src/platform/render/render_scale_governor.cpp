#include "platform/render/render_scale_governor.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace atelier {
namespace {

// A step up is taken only when the larger picture is expected to stay this far inside the budget.
constexpr double kUpHeadroom = 0.85;

float rounded(float scale) {
    return std::round(scale * 10.0f) / 10.0f;
}

}  // namespace

RenderScaleGovernor::RenderScaleGovernor(double budgetSeconds) : budget_(budgetSeconds) {}

bool RenderScaleGovernor::frameTook(double seconds) {
    if (!(seconds >= 0.0) || !std::isfinite(seconds)) return false;  // a clock that went wrong says nothing
    frames_[count_++] = seconds;
    if (count_ < kWindow) return false;
    const double windowSeconds = std::accumulate(frames_.begin(), frames_.end(), 0.0);
    // The middle frame of the window: a few frames held up by something else (a level loading) count as
    // little as they should.
    std::nth_element(frames_.begin(), frames_.begin() + kWindow / 2, frames_.end());
    const double typical = typical_ = frames_[kWindow / 2];
    count_ = 0;

    if (typical > budget_) {
        fastSeconds_ = 0.0;
        if (justSteppedUp_) upWait_ = std::min(upWait_ * 2.0, kLongestUpWaitSeconds);
        justSteppedUp_ = false;
        if (scale_ <= kLowest + 1e-4f) return false;
        scale_ = std::max(kLowest, rounded(scale_ - kStep));
        return true;
    }
    justSteppedUp_ = false;
    if (scale_ >= 1.0f) return false;
    // Frames this near the budget leave no room for a larger picture.
    if (typical > budget_ * kUpHeadroom) {
        fastSeconds_ = 0.0;
        return false;
    }
    // At most the scene's cost grows with its area: where even that fits, the step up is taken soon; where
    // it does not, it is tried after a longer wait, since part of each frame stays the same.
    const float up = std::min(1.0f, rounded(scale_ + kStep));
    const double ratio = static_cast<double>(up) * up / (static_cast<double>(scale_) * scale_);
    const bool fitsByArea = typical * ratio <= budget_ * kUpHeadroom;
    fastSeconds_ += windowSeconds;
    if (fastSeconds_ < (fitsByArea ? upWait_ : upWait_ * kTryFactor)) return false;
    fastSeconds_ = 0.0;
    scale_ = up;
    justSteppedUp_ = true;
    return true;
}

}  // namespace atelier
