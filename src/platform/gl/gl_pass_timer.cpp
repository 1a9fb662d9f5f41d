/*
 * Measures GL passes by wall time and logs averages over a set number of frames. start and stop
 * add each pass's time to a running sum, and frameDone closes the frame, reports when enough have
 * passed and begins the next period. There is one start time, so timed passes can't be nested.
 */
#include "platform/gl/gl_pass_timer.h"

#include <cstdlib>
#include <string>

#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

namespace atelier {
namespace {

constexpr int kDefaultFramesPerReport = 120;
// Indexed by GlPass, so the order here must follow the enum.
constexpr std::array<const char*, static_cast<std::size_t>(GlPass::kCount)> kPassNames = {
    "clears", "shadow map", "opaque", "outlines", "see-through", "overlay", "copy to window", "present"};

}  // namespace

GlPassTimer& GlPassTimer::instance() {
    static GlPassTimer timer;
    return timer;
}

GlPassTimer::GlPassTimer() {
    const char* setting = std::getenv("ATELIER_GL_PASS_TIMES");
    if (!setting || !*setting) return;
    const int frames = std::atoi(setting);
    // "0" and plain words both parse to 0 and select the default; timing is off when the variable
    // is unset or empty.
    framesPerReport_ = frames > 0 ? frames : kDefaultFramesPerReport;
}

void GlPassTimer::start() {
    glFinish();
    started_ = Clock::now();
}

void GlPassTimer::stop(GlPass pass) {
    glFinish();
    seconds_[static_cast<std::size_t>(pass)] += std::chrono::duration<double>(Clock::now() - started_).count();
}

void GlPassTimer::frameDone() {
    if (!enabled()) return;
    const Clock::time_point now = Clock::now();
    if (frames_ == 0) {
        // The first frame of a report only starts its clock, so every average covers whole frames.
        firstFrame_ = now;
        seconds_.fill(0.0);
        frames_ = 1;
        return;
    }
    // frames_ starts at 1, so with 120 frames the report comes on the 120th call after the one
    // that started the clock.
    if (frames_++ < framesPerReport_) return;
    const double count = framesPerReport_;
    std::string line;
    double timed = 0.0;
    for (std::size_t i = 0; i < seconds_.size(); ++i) {
        line += fmt::format("{} {:.2f}, ", kPassNames[i], seconds_[i] / count * 1e3);
        timed += seconds_[i];
    }
    const double frame = std::chrono::duration<double>(now - firstFrame_).count() / count;
    spdlog::info("gl passes, ms a frame over {} frames: {}other {:.2f}, whole frame {:.2f} ({:.1f} fps)",
                 framesPerReport_, line, frame * 1e3 - timed / count * 1e3, frame * 1e3, 1.0 / frame);
    seconds_.fill(0.0);
    firstFrame_ = now;
    frames_ = 1;
}

}  // namespace atelier
