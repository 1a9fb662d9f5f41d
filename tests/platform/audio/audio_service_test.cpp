/*
 * Checks the engine's audio service: what it traces, how long sounds last, when clips are made,
 * and how the sound switch and music volume act on music and effects. The fixture registers silent
 * clips of known length and collects the sound traces, while the engine's recording device stands
 * in for real output and shows what is playing at what volume. Time moves only when a test runs
 * frames. Music is treated apart from effects throughout: the service remembers the track that is
 * wanted and restarts it when sound returns.
 */
#include "platform/audio/audio_service.h"

#include <gtest/gtest.h>

#include "support/headless_clock.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/recording_audio_device.h"
#include "platform/engine/engine.h"

namespace atelier {
namespace {

using testing::kFrame;

// An engine with a few clips of known length and the trace collected.
class AudioServiceTest : public ::testing::Test {
  protected:
    AudioServiceTest() {
        addClip("tap_AudNor", 0.1);
        addClip("loop_AudBb", 0.5);
        addClip("music_AudBb", 2.0);
        // Keeps only the sound traces, as JSON text. The JSON type preserves insertion order, so
        // the expected strings depend on the order of the fields as well as their values.
        engine.setTraceOutput([this](std::string_view type, const nlohmann::ordered_json& fields) {
            if (type == "@sound") sounds.push_back(fields.dump());
        });
    }
    void addClip(const std::string& name, double seconds) {
        // Registers a factory, not a finished clip. The length comes from the sample count: 0.1 s
        // is a tenth of the clip's sample rate, filled with zeros.
        engine.audio().clips().add(name, [seconds] {
            AudioClip clip;
            clip.samples.assign(static_cast<std::size_t>(seconds * clip.sampleRate), 0);
            return clip;
        });
    }
    void runSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a quotient that lands just under an
        // integer does not lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) engine.runFrame(kFrame);
    }

    Engine engine;
    // Refers to the service inside the engine above, so it has to be declared after it.
    AudioService& audio = engine.audio();
    std::vector<std::string> sounds;
};

TEST_F(AudioServiceTest, EveryClipThatStartsIsTraced) {
    audio.play("tap_AudNor");
    audio.play("loop_AudBb", true);
    audio.playMusic("music_AudBb", 0.5f);
    // The first two sounds are played without a volume argument and their traces have no volume
    // field; the music, started at 0.5, has one.
    EXPECT_EQ(sounds, (std::vector<std::string>{R"({"clip":"tap_AudNor","loop":false})",
                                                R"({"clip":"loop_AudBb","loop":true})",
                                                R"({"clip":"music_AudBb","loop":true,"volume":0.5})"}));
    ASSERT_EQ(engine.recordedAudio().played().size(), 3u);
    EXPECT_EQ(engine.recordedAudio().played()[2].volume, 0.5f);
}

TEST_F(AudioServiceTest, TheRecorderKeepsTimeWithTheSilentCopyAndNothingIsSynthesised) {
    int full = 0, silent = 0;
    // Builds a factory that counts its runs, which tells apart the real clip (first factory) and
    // the silent copy (second).
    const auto clipOf = [](int* count) {
        return [count] {
            ++*count;
            AudioClip clip;
            clip.samples.assign(clip.sampleRate / 5, 0);  // 0.2 s
            return clip;
        };
    };
    audio.clips().add("both_AudNor", clipOf(&full), clipOf(&silent));
    SoundHandle handle = audio.play("both_AudNor");
    EXPECT_TRUE(handle.isPlaying());
    // 0.1 s is inside the 0.2 s clip; the next step brings the total to 0.25 s, past its end.
    runSeconds(0.1);
    EXPECT_TRUE(handle.isPlaying());
    runSeconds(0.15);
    EXPECT_FALSE(handle.isPlaying());
    EXPECT_EQ(full, 0);
    EXPECT_EQ(silent, 1);
    // Asked for by what plays it, the real clip is made.
    EXPECT_EQ(audio.clips().find("both_AudNor")->samples.size(), AudioClip::kDefaultRate / 5u);
    EXPECT_EQ(full, 1);
}

// A device that plays what it is given (the window's mixer), recording like the headless one.
struct SamplePlayingDevice : RecordingAudioDevice {
    // This answer is what separates the two halves of the test below: with the recorder the real
    // music is never made, with this device it is.
    bool playsSamples() const override { return true; }
    VoiceId play(const AudioClipPtr& clip, bool loop, float volume) override {
        // Keeps the shared pointers themselves, so a test can see whether two plays were given the
        // same clip object.
        given.push_back(clip);
        return RecordingAudioDevice::play(clip, loop, volume);
    }
    std::vector<AudioClipPtr> given;
};

TEST_F(AudioServiceTest, PreparedMusicIsMadeOnAWorkerThreadOnlyWhereSamplesArePlayed) {
    // Atomic because the factory runs on another thread. The thread id is written before the
    // increment, so once the test has read a count of 1 it can read the id without a race.
    std::atomic<int> made{0};
    std::thread::id madeOn;
    audio.clips().add("long_AudBb", [&] {
        madeOn = std::this_thread::get_id();
        ++made;
        AudioClip clip;
        // Sample i holds i * 7 cut to 16 bits, so sample 1000 is 7000. That tells the real clip
        // from the empty silent copy.
        for (int i = 0; i < clip.sampleRate; ++i) clip.samples.push_back(static_cast<std::int16_t>(i * 7));
        return clip;
    }, [] { return AudioClip{}; });
    // Headless: the recorder keeps time with the silent copy, the music is never made.
    audio.prepare("long_AudBb");
    // Preparing an unknown name has to be harmless; there is nothing to check beyond carrying on.
    audio.prepare("no_such_AudBb");
    audio.playMusic("long_AudBb");
    EXPECT_EQ(made.load(), 0);

    // A device that plays samples: made ahead, away from the frame, once, with the same samples.
    SamplePlayingDevice device;
    engine.setAudioDevice(&device);
    // There is no further prepare call after the device change, yet the clip is expected to be
    // made off this thread.
    runSeconds(0.1);
    audio.playMusic("long_AudBb");
    audio.playMusic("long_AudBb");
    EXPECT_EQ(made.load(), 1);
    EXPECT_NE(madeOn, std::this_thread::get_id());
    ASSERT_EQ(device.given.size(), 2u);
    ASSERT_EQ(device.given[0]->samples.size(), static_cast<std::size_t>(AudioClip::kDefaultRate));
    EXPECT_EQ(device.given[0]->samples[1000], static_cast<std::int16_t>(7000));
    // Compares pointers: both plays share one clip, not two equal copies.
    EXPECT_EQ(device.given[0], device.given[1]);
    // The device is a local and dies before the fixture's engine, so the engine must let go of it
    // first.
    engine.setAudioDevice(nullptr);
}

TEST_F(AudioServiceTest, UnknownClipsPlayNothingAndHandlesStaySafe) {
    SoundHandle handle = audio.play("no such clip");
    // An unknown name gives an empty handle, and the calls made on it below do nothing.
    EXPECT_FALSE(handle.hasSource());
    handle.destroySource();
    handle.setVolume(0.2f);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(audio.playingCount(), 0u);
}

TEST_F(AudioServiceTest, OneShotsEndWithTheirClipLoopsUntilDestroyed) {
    SoundHandle tap = audio.play("tap_AudNor");
    SoundHandle loop = audio.play("loop_AudBb", true);
    // 0.05 s is inside the 0.1 s clip and 0.15 s is past it; the 2 s after that are four lengths
    // of the 0.5 s loop.
    runSeconds(0.05);
    EXPECT_TRUE(tap.isPlaying());
    runSeconds(0.1);
    EXPECT_FALSE(tap.hasSource()) << "a one-shot's source goes when it has played";
    runSeconds(2.0);
    EXPECT_TRUE(loop.isPlaying());
    loop.destroySource();
    EXPECT_FALSE(loop.hasSource());
    EXPECT_EQ(engine.recordedAudio().playingCount(), 0u);
    loop.destroySource();  // already gone: nothing happens
}

TEST_F(AudioServiceTest, SwitchingOffStopsEverythingAndPlaysNothingNew) {
    SoundHandle loop = audio.play("loop_AudBb", true);
    SoundHandle tap = audio.play("tap_AudNor");
    audio.stopAll();
    audio.setSoundOn(false);
    EXPECT_FALSE(loop.hasSource());
    EXPECT_FALSE(tap.hasSource());
    EXPECT_EQ(engine.recordedAudio().playingCount(), 0u);
    // Drops the traces of the two sounds started above, so the check for emptiness covers only
    // plays attempted while sound is off.
    sounds.clear();
    EXPECT_FALSE(audio.play("tap_AudNor").hasSource());
    EXPECT_FALSE(audio.play("loop_AudBb", true).hasSource());
    EXPECT_TRUE(sounds.empty());
    audio.setSoundOn(true);
    EXPECT_TRUE(audio.play("tap_AudNor").hasSource());
    EXPECT_EQ(loop.clip(), "") << "a sound stopped by the switch does not come back by itself";
}

TEST_F(AudioServiceTest, MusicComesBackWithTheSwitchAndFollowsTheMusicVolume) {
    SoundHandle music = audio.playMusic("music_AudBb", 0.5f);
    SoundHandle effect = audio.play("loop_AudBb", true, 0.8f);
    audio.setMusicVolume(0.0f);  // an ad is showing
    // The recorder's voice ids follow the order of starting, so the music must be started before
    // the effect for these numbers to hold.
    const VoiceId musicVoice = 1, effectVoice = 2;
    // The music volume multiplies the track's own: 0.5 * 0 is silent and 0.5 * 1 is back at 0.5.
    // The effect keeps its 0.8.
    EXPECT_FLOAT_EQ(engine.recordedAudio().volumeOf(musicVoice), 0.0f);
    EXPECT_FLOAT_EQ(engine.recordedAudio().volumeOf(effectVoice), 0.8f);
    audio.setMusicVolume(1.0f);
    EXPECT_FLOAT_EQ(engine.recordedAudio().volumeOf(musicVoice), 0.5f);

    audio.stopAll();
    audio.setSoundOn(false);
    sounds.clear();
    audio.setSoundOn(true);
    EXPECT_TRUE(audio.isPlaying("music_AudBb"));
    EXPECT_FALSE(audio.isPlaying("loop_AudBb"));
    EXPECT_EQ(sounds, std::vector<std::string>{R"({"clip":"music_AudBb","loop":true,"volume":0.5})"});
}

TEST_F(AudioServiceTest, MusicAskedForWhileOffStartsWhenSoundComesOn) {
    audio.setSoundOn(false);
    // The handle is empty, but the request is remembered: switching sound on starts the track
    // without another call.
    EXPECT_FALSE(audio.playMusic("music_AudBb", 0.5f).hasSource());
    audio.setSoundOn(true);
    EXPECT_TRUE(audio.isPlaying("music_AudBb"));
    // Destroying the music's source means the game no longer wants it.
    SoundHandle current = audio.playMusic("music_AudBb");
    EXPECT_EQ(audio.playingCount(), 1u) << "one music track at a time";
    current.destroySource();
    // Stopping everything does not make the service forget its music, so only the destroyed source
    // can explain why nothing returns after the switch.
    audio.stopAll();
    audio.setSoundOn(false);
    audio.setSoundOn(true);
    EXPECT_FALSE(audio.isPlaying("music_AudBb"));
}

TEST_F(AudioServiceTest, AnAudioSourceEndsWithItsObject) {
    GameObject& effect = engine.scene().createObject("Effect_Text_1");
    AudioSource& source = effect.addComponent<AudioSource>();
    source.clip = "loop_AudBb";
    source.loop = true;
    source.play(audio);
    EXPECT_TRUE(source.isPlaying());
    GameObject& copy = engine.scene().instantiate(effect);
    EXPECT_FALSE(copy.getComponent<AudioSource>()->isPlaying()) << "a copy has the clip but is silent";
    EXPECT_EQ(copy.getComponent<AudioSource>()->clip, "loop_AudBb");
    engine.scene().destroy(effect);
    // The checks run one frame after the destruction, by which time the voice must be gone; they
    // say nothing about it stopping sooner.
    engine.runFrame(kFrame);
    EXPECT_EQ(engine.recordedAudio().playingCount(), 0u);
    EXPECT_FALSE(audio.isPlaying("loop_AudBb"));
}

}  // namespace
}  // namespace atelier
