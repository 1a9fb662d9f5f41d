#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/sound_handle.h"
#include "platform/trace/trace_sink.h"

namespace atelier {

// The game's audio system: named clips played once or looping on the current device, a global sound switch
// and a music volume. Every clip that starts is written to the trace as
//   {"type":"@sound","clip":"按钮_AudNor","loop":false}   (with "volume" when it is not 1).
class AudioService {
  public:
    explicit AudioService(TraceSink& trace) : trace_(trace) {}
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;
    ~AudioService();

    ClipLibrary& clips() { return clips_; }
    // The device must outlive its use; switching stops what plays on the old one.
    void setDevice(IAudioDevice* device);

    // Plays a sound effect. While the switch is off, or for an unknown clip, nothing plays and the handle is
    // empty.
    SoundHandle play(std::string_view clip, bool loop = false, float volume = 1.0f);
    // Plays background music: its volume is scaled by the music volume. A new music track replaces the
    // current one.
    SoundHandle playMusic(std::string_view clip, float volume = 1.0f, bool loop = true);

    // Has the clip's samples made ahead on a worker thread, so that its first play does not stall the frame
    // (long music). Only where the device, now or set later, plays samples: what only keeps time never
    // needs them.
    void prepare(std::string_view clip);

    // Stops every playing sound and removes their sources.
    void stopAll();
    // With the switch off nothing new plays. Music that the switch silenced (or that was asked for while
    // it was off) starts again when the switch comes back on, so a player who turns sound off and on
    // again gets the background music back.
    void setSoundOn(bool on);
    bool soundOn() const { return soundOn_; }
    // 0..1; scales the music that plays and any that starts later.
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    // Once a frame: lets the device keep time and forgets the sources of sounds that have ended.
    void update(double unscaledDelta);

    std::size_t playingCount() const { return voices_.size(); }
    bool isPlaying(std::string_view clip) const;

  private:
    friend class SoundHandle;
    using Voice = audio_detail::Voice;
    struct Music {
        std::string clip;
        float volume = 1.0f;
        bool loop = true;
    };

    SoundHandle start(std::string_view clip, bool loop, float volume, bool music);
    void release(Voice& voice);
    void setVoiceVolume(Voice& voice, float volume);
    float deviceVolume(const Voice& voice) const;

    TraceSink& trace_;
    ClipLibrary clips_;
    IAudioDevice* device_ = nullptr;
    bool soundOn_ = true;
    float musicVolume_ = 1.0f;
    std::vector<std::shared_ptr<Voice>> voices_;
    // The background music the game asked for last, until it is replaced or its source destroyed.
    std::optional<Music> music_;
    // The clips to make ahead once a device plays samples.
    std::vector<std::string> prepared_;
};

}  // namespace atelier
