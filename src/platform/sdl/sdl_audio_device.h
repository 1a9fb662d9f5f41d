#pragma once
#include <memory>
#include <string>

#include "platform/audio/audio_device.h"

namespace atelier {

// The window's sound: SDL2_mixer, one mixer channel per voice. Clips are converted to the device's format
// the first time they play and kept. Works with SDL_AUDIODRIVER=dummy (nothing is heard, voices still run).
class SdlAudioDevice : public IAudioDevice {
  public:
    // None when there is no sound device to open (the game then plays silently); `error` says why.
    static std::unique_ptr<SdlAudioDevice> open(std::string* error = nullptr);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    VoiceId play(const AudioClipPtr& clip, bool loop, float volume) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;
    void stopAll() override;

    // What the device opened with.
    int frequency() const;
    int channels() const;

  private:
    struct Impl;
    explicit SdlAudioDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace atelier
