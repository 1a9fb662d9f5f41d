#pragma once
#include <array>
#include <chrono>
#include <cstddef>

namespace atelier {

// The parts of a frame that the pass timer tells apart.
enum class GlPass : std::size_t { Clear, Shadow, Opaque, Outline, SeeThrough, Overlay, Copy, Present, kCount };

// Where a frame's drawing time goes, for profiling on the machine at hand. Off unless the environment sets
// ATELIER_GL_PASS_TIMES (to the number of frames to average, 120 when it is not a number): then every timed
// part waits for the GL to finish before and after it, so its wall time is its own, and the averages are
// logged once per that many frames. Waiting costs a little, so a timed frame is slower than a normal one.
class GlPassTimer {
  public:
    static GlPassTimer& instance();
    bool enabled() const { return framesPerReport_ > 0; }

    // Starts timing `pass` (finishing what came before); `stop` adds the time since.
    void start();
    void stop(GlPass pass);
    // Ends a frame: logs the averages when a report is due.
    void frameDone();

  private:
    GlPassTimer();
    using Clock = std::chrono::steady_clock;
    int framesPerReport_ = 0;
    int frames_ = 0;
    Clock::time_point started_{};
    Clock::time_point firstFrame_{};
    std::array<double, static_cast<std::size_t>(GlPass::kCount)> seconds_{};
};

// Times one part while it is in scope (nothing when the timer is off).
class GlPassScope {
  public:
    explicit GlPassScope(GlPass pass) : pass_(pass), on_(GlPassTimer::instance().enabled()) {
        if (on_) GlPassTimer::instance().start();
    }
    ~GlPassScope() {
        if (on_) GlPassTimer::instance().stop(pass_);
    }
    GlPassScope(const GlPassScope&) = delete;
    GlPassScope& operator=(const GlPassScope&) = delete;

  private:
    GlPass pass_;
    bool on_;
};

}  // namespace atelier
