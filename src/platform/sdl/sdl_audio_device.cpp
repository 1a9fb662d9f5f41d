/*
 * Plays clips through SDL_mixer and hands out voice ids that stay unique while the mixer's
 * channels are reused. open starts SDL audio and the mixer and reads back the format they settled
 * on; play then fetches or builds the converted chunk, starts it on a free channel and records the
 * pairing in two maps. The later calls turn a voice back into a channel through channelOf, so an
 * old id can't touch a sound that has since taken over its channel.
 */
#include "platform/sdl/sdl_audio_device.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

namespace atelier {
namespace {

constexpr int kMixerChannels = 32;
constexpr int kFrequency = 44100;
// In sample frames: 1024 at 44100 Hz is about 23 ms per buffer, which bounds how promptly a sound
// can start.
constexpr int kChunkSize = 1024;

}  // namespace

struct SdlAudioDevice::Impl {
    struct Converted {
        AudioClipPtr clip;  // keeps the source alive as long as its chunk
        // The chunk points into this buffer without owning it, so the bytes must stay in place
        // until the chunk is freed.
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
    };

    bool audioStarted = false;
    bool mixerOpen = false;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Ids start at 1 because play returns 0 for "no voice".
    VoiceId nextId = 1;
    std::map<std::string, Converted> chunks;
    std::map<int, VoiceId> channelVoice;
    std::map<VoiceId, int> voiceChannel;

    // Undoes only the steps that the two flags say were reached, so it also cleans up after a
    // failed open. Channels are halted before their chunks are freed, and the chunks go before the
    // mixer closes.
    ~Impl() {
        if (mixerOpen) {
            Mix_HaltChannel(-1);
            for (auto& [name, converted] : chunks) Mix_FreeChunk(converted.chunk);
            Mix_CloseAudio();
        }
        if (audioStarted) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            // SDL as a whole is shut down only by the last user; while the window still has video
            // running, this is skipped.
            if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
        }
    }

    // The clip in the device's own format, made once.
    Mix_Chunk* chunkFor(const AudioClipPtr& clip) {
        // The clip's name is the key: a second clip with the same name gets the first one's chunk.
        if (auto it = chunks.find(clip->name); it != chunks.end()) return it->second.chunk;
        if (clip->samples.empty()) return nullptr;
        Converted converted;
        converted.clip = clip;
        const int sourceBytes = static_cast<int>(clip->samples.size() * sizeof(std::int16_t));
        SDL_AudioCVT cvt;
        // Clips are 16-bit mono. The result is negative on failure, 0 when the device already
        // takes that format, and 1 when a conversion is needed.
        const int build = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sampleRate, format,
                                            static_cast<Uint8>(channels), frequency);
        if (build < 0) {
            spdlog::warn("sound: clip \"{}\" cannot be converted for the device: {}", clip->name,
                         SDL_GetError());
            return nullptr;
        }
        cvt.len = sourceBytes;
        // SDL converts in place, so the buffer needs room for the largest intermediate size, len
        // times len_mult, not just for the source.
        converted.bytes.resize(static_cast<std::size_t>(sourceBytes) * std::max(1, cvt.len_mult));
        std::memcpy(converted.bytes.data(), clip->samples.data(), static_cast<std::size_t>(sourceBytes));
        int length = sourceBytes;
        if (build > 0) {
            cvt.buf = converted.bytes.data();
            if (SDL_ConvertAudio(&cvt) != 0) {
                spdlog::warn("sound: clip \"{}\" conversion failed: {}", clip->name, SDL_GetError());
                return nullptr;
            }
            // For example, 1000 mono samples are 2000 bytes, and become 4000 for a 16-bit stereo
            // device at the same rate.
            length = cvt.len_cvt;
        }
        converted.bytes.resize(static_cast<std::size_t>(length));
        converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(length));
        if (!converted.chunk) return nullptr;
        Mix_Chunk* chunk = converted.chunk;
        // Moving the vector hands over its storage without relocating it, so the chunk's pointer
        // into the bytes stays valid.
        chunks.emplace(clip->name, std::move(converted));
        return chunk;
    }

    // Gives -1 unless both maps agree. A voice that has finished by itself still maps to its
    // channel until play reuses that channel.
    int channelOf(VoiceId voice) const {
        auto it = voiceChannel.find(voice);
        if (it == voiceChannel.end()) return -1;
        auto owner = channelVoice.find(it->second);
        return owner != channelVoice.end() && owner->second == voice ? it->second : -1;
    }
};

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(std::string* error) {
    auto impl = std::make_unique<Impl>();
    auto fail = [error](const char* what) -> std::unique_ptr<SdlAudioDevice> {
        // SDL's error text is copied here, before impl is destroyed on the way out of open and its
        // cleanup calls can change it.
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("SDL audio");
    impl->audioStarted = true;
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, kChunkSize, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0)
        return fail("SDL mixer");
    impl->mixerOpen = true;
    // The device may have changed the rate and channel count asked for, and chunkFor must convert
    // to the real values.
    if (Mix_QuerySpec(&impl->frequency, &impl->format, &impl->channels) == 0) return fail("SDL mixer format");
    Mix_AllocateChannels(kMixerChannels);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(std::move(impl)));
}

SdlAudioDevice::SdlAudioDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlAudioDevice::~SdlAudioDevice() = default;

VoiceId SdlAudioDevice::play(const AudioClipPtr& clip, bool loop, float volume) {
    if (!clip) return 0;
    Mix_Chunk* chunk = impl_->chunkFor(clip);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;  // every channel busy: this sound is skipped
    // A channel keeps its last volume, so each play sets it. Rounded to the nearest of 0 to 128:
    // 0.7 gives 90.
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    const VoiceId id = impl_->nextId++;
    // The channel's previous voice, if any, has ended: it no longer owns the channel.
    if (auto old = impl_->channelVoice.find(channel); old != impl_->channelVoice.end())
        impl_->voiceChannel.erase(old->second);
    impl_->channelVoice[channel] = id;
    impl_->voiceChannel[id] = channel;
    return id;
}

void SdlAudioDevice::stop(VoiceId voice) {
    const int channel = impl_->channelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
    impl_->voiceChannel.erase(voice);
    if (channel >= 0) impl_->channelVoice.erase(channel);
}

void SdlAudioDevice::setVolume(VoiceId voice, float volume) {
    const int channel = impl_->channelOf(voice);
    if (channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

bool SdlAudioDevice::isPlaying(VoiceId voice) const {
    const int channel = impl_->channelOf(voice);
    // The maps alone don't tell whether a sound has ended, so the mixer is asked too.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioDevice::stopAll() {
    // nextId isn't reset, so ids from before this call never match a later voice.
    Mix_HaltChannel(-1);
    impl_->channelVoice.clear();
    impl_->voiceChannel.clear();
}

int SdlAudioDevice::frequency() const {
    return impl_->frequency;
}

int SdlAudioDevice::channels() const {
    return impl_->channels;
}

}  // namespace atelier
