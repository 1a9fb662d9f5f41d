/*
 * Simulates playback with a map of live voices keyed by id and a separate log of starts. play adds
 * to both, while stop, stopAll and expiry in update touch only the map, so the log keeps voices
 * that have ended.
 */
#include "platform/audio/recording_audio_device.h"

#include "platform/time/frame_clock.h"

namespace atelier {

VoiceId RecordingAudioDevice::play(const AudioClipPtr& clip, bool loop, float volume) {
    // Zero stands for no voice; real ids count up from 1.
    if (!clip) return 0;
    const VoiceId id = nextId_++;
    voices_[id] = Voice{clip->name, loop, volume, clip->seconds()};
    played_.push_back({clip->name, loop, volume});
    return id;
}

void RecordingAudioDevice::stop(VoiceId voice) {
    voices_.erase(voice);
}

void RecordingAudioDevice::setVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool RecordingAudioDevice::isPlaying(VoiceId voice) const {
    return voices_.count(voice) != 0;
}

void RecordingAudioDevice::stopAll() {
    voices_.clear();
}

void RecordingAudioDevice::update(double unscaledDelta) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        if (!voice.loop) voice.remaining -= unscaledDelta;
        // erase returns the following iterator, so the loop advances by itself only past voices
        // that stay.
        if (!voice.loop && voice.remaining <= kTimeEpsilon)
            it = voices_.erase(it);
        else
            ++it;
    }
}

float RecordingAudioDevice::volumeOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

}  // namespace atelier
