// The mixer backend on SDL's dummy driver (the tests' entry point selects it): nothing is heard, but the
// mixer opens, converts and runs its channels as it does in the window.
#include "platform/sdl/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/audio/audio_service.h"
#include "platform/trace/trace_sink.h"

namespace atelier {
namespace {

// Builds a quiet sine clip; the peak of 8000 fits 16-bit samples. The sample count is cut to a
// whole number, so 0.05 s at 22050 Hz gives 1102 samples.
AudioClipPtr makeClip(const char* name, double seconds, int rate = 22050) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = rate;
    for (int i = 0; i < static_cast<int>(seconds * rate); ++i)
        clip->samples.push_back(static_cast<std::int16_t>(8000 * std::sin(i * 0.05)));
    return clip;
}

// Polls every 5 ms on a clock that does not jump with the system time, and checks once more after
// the deadline in case the thread slept past it.
bool waitUntil(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

TEST(SdlAudioDeviceTest, PlaysStopsAndEndsVoicesOnTheDummyDriver) {
    std::string error;
    auto device = SdlAudioDevice::open(&error);
    ASSERT_TRUE(device) << error;
    EXPECT_GT(device->frequency(), 0);

    const VoiceId loop = device->play(makeClip("loop", 0.2), true, 0.5f);
    // Uses another sample rate than the loop, so the device plays clips of two rates at once.
    const VoiceId shot = device->play(makeClip("shot", 0.05, 44100), false, 1.0f);
    // Zero is the id for a voice that could not start, as the null clip below shows.
    ASSERT_NE(loop, 0u);
    ASSERT_NE(shot, 0u);
    EXPECT_NE(loop, shot);
    EXPECT_TRUE(device->isPlaying(loop));
    EXPECT_TRUE(waitUntil([&] { return !device->isPlaying(shot); }, 3.0)) << "a one-shot ends by itself";
    EXPECT_TRUE(device->isPlaying(loop));
    device->setVolume(loop, 0.1f);
    device->stop(loop);
    EXPECT_FALSE(device->isPlaying(loop));
    device->stop(loop);  // twice is fine

    const VoiceId again = device->play(makeClip("loop", 0.2), true, 1.0f);  // the converted clip is reused
    EXPECT_TRUE(device->isPlaying(again));
    device->stopAll();
    EXPECT_FALSE(device->isPlaying(again));
    EXPECT_EQ(device->play(nullptr, false, 1.0f), 0u);
}

TEST(SdlAudioDeviceTest, TheAudioSystemRunsOnTheMixer) {
    auto device = SdlAudioDevice::open();
    ASSERT_TRUE(device);
    TraceSink trace;
    AudioService audio(trace);
    audio.clips().add("tap", [] { return *makeClip("tap", 0.05); });
    // The service gets a raw pointer, so the test keeps ownership. The device is declared first
    // and therefore outlives the service.
    audio.setDevice(device.get());
    SoundHandle handle = audio.play("tap", true);
    EXPECT_TRUE(handle.isPlaying());
    audio.stopAll();
    // The handle's source is checked only after an update has followed stopAll.
    audio.update(0.0);
    EXPECT_FALSE(handle.hasSource());
    audio.setDevice(nullptr);
}

}  // namespace
}  // namespace atelier
