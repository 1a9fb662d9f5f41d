/*
 * Plays named clips on the current device and keeps one Voice for each sound it started. The
 * caller's SoundHandle refers to that voice weakly, so it turns empty by itself when the service
 * drops the voice. voices_ holds what is playing, while music_ remembers the track last asked for,
 * which lets setSoundOn bring it back. update has to run every frame, because it is where ended
 * sounds are noticed and dropped.
 */
#include "platform/audio/audio_service.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/trace/trace_fields.h"

namespace atelier {

bool SoundHandle::hasSource() const {
    return !voice_.expired();
}

void SoundHandle::destroySource() {
    // The locked pointer keeps the voice alive while release takes it out of the service's list.
    if (auto voice = voice_.lock()) voice->service->release(*voice);
    voice_.reset();
}

void SoundHandle::setVolume(float volume) {
    if (auto voice = voice_.lock()) voice->service->setVoiceVolume(*voice, volume);
}

std::string SoundHandle::clip() const {
    auto voice = voice_.lock();
    return voice ? voice->clip : std::string();
}

AudioService::~AudioService() {
    stopAll();
}

void AudioService::setDevice(IAudioDevice* device) {
    if (device == device_) return;
    // Must come before the new device is stored: the voice ids belong to the old one.
    stopAll();
    device_ = device;
    if (device_ && device_->playsSamples())
        for (const std::string& clip : prepared_) clips_.buildAhead(clip);
}

void AudioService::prepare(std::string_view clip) {
    prepared_.emplace_back(clip);
    if (device_ && device_->playsSamples()) clips_.buildAhead(clip);
}

SoundHandle AudioService::play(std::string_view clip, bool loop, float volume) {
    return start(clip, loop, volume, false);
}

// The loop runs from the back because release erases from voices_, which leaves the lower indexes
// valid.
SoundHandle AudioService::playMusic(std::string_view clip, float volume, bool loop) {
    // One track at a time.
    for (std::size_t i = voices_.size(); i-- > 0;)
        if (voices_[i]->music) release(*voices_[i]);
    // Set after the releases, which clear music_, and before start, so the request is remembered
    // even when the switch is off and nothing plays.
    music_ = Music{std::string(clip), volume, loop};
    return start(clip, loop, volume, true);
}

SoundHandle AudioService::start(std::string_view clip, bool loop, float volume, bool music) {
    if (!soundOn_ || !device_) return {};
    AudioClipPtr found = clips_.find(clip, device_->playsSamples());
    if (!found) return {};
    volume = std::clamp(volume, 0.0f, 1.0f);
    auto voice = std::make_shared<Voice>();
    voice->service = this;
    voice->clip = found->name;
    voice->loop = loop;
    voice->music = music;
    voice->volume = volume;
    voice->device = device_->play(found, loop, deviceVolume(*voice));
    // The device refused the clip, so the voice is never listed and the caller gets an empty
    // handle.
    if (voice->device == 0) return {};
    voices_.push_back(voice);
    if (trace_.enabled()) {
        nlohmann::ordered_json fields;
        fields["clip"] = voice->clip;
        fields["loop"] = loop;
        if (volume != 1.0f) fields["volume"] = readableFloat(volume);
        trace_.emit("@sound", fields);
    }
    return SoundHandle(voice);
}

void AudioService::release(Voice& voice) {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [&voice](const auto& v) { return v.get() == &voice; });
    if (it == voices_.end()) return;
    const std::shared_ptr<Voice> keep = *it;  // alive until we are done with it
    voices_.erase(it);
    if (device_ && keep->device) device_->stop(keep->device);
    keep->device = 0;
    // Destroying the music's source also withdraws the request, so the switch will not restart it;
    // stopAll leaves music_ alone.
    if (keep->music) music_.reset();
}

void AudioService::setVoiceVolume(Voice& voice, float volume) {
    voice.volume = std::clamp(volume, 0.0f, 1.0f);
    // Keeps the remembered track in step, so that a restart uses the latest volume.
    if (voice.music && music_) music_->volume = voice.volume;
    if (device_ && voice.device) device_->setVolume(voice.device, deviceVolume(voice));
}

// A music voice keeps its own volume unscaled: 0.5 under a music volume of 0.4 reaches the device
// as 0.2, and a later change of the music volume starts again from 0.5.
float AudioService::deviceVolume(const Voice& voice) const {
    return voice.music ? voice.volume * musicVolume_ : voice.volume;
}

void AudioService::stopAll() {
    // The music the game asked for is remembered: the switch brings it back.
    std::vector<std::shared_ptr<Voice>> stopping;
    stopping.swap(voices_);
    for (const auto& voice : stopping) {
        if (device_ && voice->device) device_->stop(voice->device);
        voice->device = 0;
    }
}

void AudioService::setSoundOn(bool on) {
    if (on == soundOn_) return;
    soundOn_ = on;
    if (!on || !music_) return;
    // Switching off stops nothing by itself, so the track may still be playing and must not be
    // started over.
    const bool musicPlaying =
        std::any_of(voices_.begin(), voices_.end(), [](const auto& v) { return v->music; });
    if (!musicPlaying && music_->loop) {
        // A copy, because playMusic overwrites music_ and then still uses the clip name it was
        // passed as a view.
        const Music music = *music_;
        playMusic(music.clip, music.volume, music.loop);
    }
}

void AudioService::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (const auto& voice : voices_)
        if (voice->music && device_ && voice->device) device_->setVolume(voice->device, deviceVolume(*voice));
}

void AudioService::update(double unscaledDelta) {
    if (!device_) return;
    // Runs before the check below, so a sound that ends in this step is dropped in the same frame.
    device_->update(unscaledDelta);
    std::erase_if(voices_, [this](const auto& voice) {
        if (device_->isPlaying(voice->device)) return false;
        // A one-shot track that ended is not brought back by the switch.
        if (voice->music && !voice->loop) music_.reset();
        return true;
    });
}

bool AudioService::isPlaying(std::string_view clip) const {
    return std::any_of(voices_.begin(), voices_.end(), [clip](const auto& v) { return v->clip == clip; });
}

}  // namespace atelier
