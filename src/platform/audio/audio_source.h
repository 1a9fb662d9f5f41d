#pragma once
#include <string>

#include "platform/audio/audio_service.h"
#include "platform/scene/component.h"

namespace atelier {

// A sound that belongs to a scene object: it plays through the audio system and stops when the object (or
// this component) is destroyed. A copy of the object gets the same clip, not yet playing.
class AudioSource : public ComponentOf<AudioSource> {
  public:
    AudioSource() = default;
    AudioSource(const AudioSource& other)
        : ComponentOf<AudioSource>(other), clip(other.clip), loop(other.loop), volume(other.volume) {}
    AudioSource& operator=(const AudioSource&) = delete;

    std::string clip;
    bool loop = false;
    float volume = 1.0f;

    void play(AudioService& audio) {
        handle_.destroySource();
        handle_ = audio.play(clip, loop, volume);
    }
    void stop() { handle_.destroySource(); }
    bool isPlaying() const { return handle_.isPlaying(); }

    void onDestroy() override { handle_.destroySource(); }

  private:
    SoundHandle handle_;
};

}  // namespace atelier
