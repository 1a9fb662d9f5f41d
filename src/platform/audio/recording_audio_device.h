#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"

namespace atelier {

// The sound device of headless runs: nothing is heard, every play is recorded, and voices last as long as
// their clips on the frame clock (looping voices until stopped).
class RecordingAudioDevice : public IAudioDevice {
  public:
    struct Played {
        std::string clip;
        bool loop = false;
        float volume = 1.0f;
    };

    VoiceId play(const AudioClipPtr& clip, bool loop, float volume) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;
    void stopAll() override;
    bool playsSamples() const override { return false; }
    void update(double unscaledDelta) override;

    // Every clip started, in order.
    const std::vector<Played>& played() const { return played_; }
    std::size_t playingCount() const { return voices_.size(); }
    // The volume the device was last given for a playing voice (0 when it is not playing).
    float volumeOf(VoiceId voice) const;

  private:
    struct Voice {
        std::string clip;
        bool loop = false;
        float volume = 1.0f;
        double remaining = 0.0;
    };
    VoiceId nextId_ = 1;
    std::map<VoiceId, Voice> voices_;
    std::vector<Played> played_;
};

}  // namespace atelier
