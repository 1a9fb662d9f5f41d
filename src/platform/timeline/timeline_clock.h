#pragma once
#include <functional>
#include <optional>

namespace atelier {

// Which clock a director advances by.
enum class DirectorUpdateMode {
    GameTime,  // the scene's frame clock (scaled)
    DspClock,  // the audio clock, when one is given; otherwise the frame clock, so headless runs stay
               // deterministic
};

// Seconds a director moves this frame: the change of the audio clock since the last frame when the mode
// asks for it and an audio clock is there, else the frame's delta.
class TimelineClock {
  public:
    using AudioClock = std::function<double()>;

    void setAudioClock(AudioClock clock) {
        audio_ = std::move(clock);
        lastAudio_.reset();
    }
    bool followsAudio(DirectorUpdateMode mode) const { return mode == DirectorUpdateMode::DspClock && audio_; }

    double advance(DirectorUpdateMode mode, double frameDelta) {
        if (!followsAudio(mode)) return frameDelta;
        const double now = audio_();
        const double delta = lastAudio_ ? now - *lastAudio_ : 0.0;
        lastAudio_ = now;
        return delta > 0.0 ? delta : 0.0;
    }

  private:
    AudioClock audio_;
    std::optional<double> lastAudio_;
};

}  // namespace atelier
