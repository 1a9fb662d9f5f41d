#pragma once
#include <memory>
#include <string>

#include "platform/audio/audio_device.h"

namespace atelier {

class AudioService;

namespace audio_detail {
// One playing clip and the audio source that plays it. Owned by the AudioService while the source exists.
struct Voice {
    AudioService* service = nullptr;
    VoiceId device = 0;
    std::string clip;
    bool loop = false;
    bool music = false;
    float volume = 1.0f;
};
}  // namespace audio_detail

// What playing a clip hands back: the way to reach its audio source later. An empty handle (the sound switch
// was off, or the clip is unknown) answers every question with "no" and ignores every request, so callers
// never need to check before destroying a sound.
class SoundHandle {
  public:
    SoundHandle() = default;
    explicit SoundHandle(std::weak_ptr<audio_detail::Voice> voice) : voice_(std::move(voice)) {}

    // The audio source still exists: the clip is playing (a one-shot's source goes when it ends).
    bool hasSource() const;
    bool isPlaying() const { return hasSource(); }
    explicit operator bool() const { return hasSource(); }
    // Stops the sound and removes its source; nothing happens when it is already gone.
    void destroySource();
    void setVolume(float volume);
    // The clip's name while the source exists, else empty.
    std::string clip() const;

  private:
    std::weak_ptr<audio_detail::Voice> voice_;
};

}  // namespace atelier
