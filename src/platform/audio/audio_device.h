#pragma once
#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace atelier {

using VoiceId = std::uint64_t;

// Where sounds are heard: the mixer of the window, or a recorder when there is no sound device.
// A voice is one playing clip; ids are never reused.
class IAudioDevice {
  public:
    virtual ~IAudioDevice() = default;

    // Starts the clip; 0 when it cannot be played (no free channel, no device).
    virtual VoiceId play(const AudioClipPtr& clip, bool loop, float volume) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    // False once the voice has ended or was stopped.
    virtual bool isPlaying(VoiceId voice) const = 0;
    virtual void stopAll() = 0;
    // False for a device that only keeps time and never plays what it is given: a silent clip of the same
    // length will do for it.
    virtual bool playsSamples() const { return true; }
    // Once a frame, with the frame's real length: a device without a clock of its own keeps time here.
    virtual void update(double unscaledDelta) { (void)unscaledDelta; }
};

}  // namespace atelier
