#pragma once
#include <cstdint>

namespace atelier {

// The one clock of the game. Game code reads time here, never from the wall clock.
// time() is the scaled game time at the start of the current frame; delta() the scaled length of it.
class FrameClock {
  public:
    // Starts the next frame, which lasts `unscaledDelta` seconds of real (or simulated) time.
    void beginFrame(double unscaledDelta) {
        ++frameCount_;
        unscaledDelta_ = unscaledDelta;
        delta_ = unscaledDelta * timeScale_;
        unscaledTime_ += unscaledDelta_;
        time_ += delta_;
    }

    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float delta() const { return static_cast<float>(delta_); }
    float unscaledDelta() const { return static_cast<float>(unscaledDelta_); }
    std::uint64_t frameCount() const { return frameCount_; }

    // 1 runs the game at normal speed; 0 freezes scaled time (while an ad plays).
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // The frame rate the game asks for; the window paces itself to it and headless runs use 1 / rate.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int rate) { targetFrameRate_ = rate > 0 ? rate : 60; }

  private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double delta_ = 0.0;
    double unscaledDelta_ = 0.0;
    float timeScale_ = 1.0f;
    int targetFrameRate_ = 60;
    std::uint64_t frameCount_ = 0;
};

// Times are compared with a small tolerance so that 60 frames of 1/60 s make exactly one second.
inline constexpr double kTimeEpsilon = 1e-9;

}  // namespace atelier
