#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace atelier::synth {

enum class Wave { Sine, Triangle, Soft };  // Soft: a sine with a touch of its octave and fifth, warmer

// How a sound swells and fades: a linear attack, then either a hold-and-release or an exponential decay.
struct Envelope {
    double attack = 0.005;
    double release = 0.05;  // the linear fade at the end of the note
    double decay = 0.0;     // > 0: exponential decay with this time constant in seconds
    static Envelope pluck(double decay, double attack = 0.003) { return {attack, 0.02, decay}; }
    static Envelope pad(double attack, double release) { return {attack, release, 0.0}; }
    float at(double t, double length) const;
};

// Band limits of a noise sound, as cut-offs of simple one-pole filters (0 = no limit).
struct Band {
    double low = 0.0;
    double high = 0.0;
};

// While one lives on a thread, mixes made there only keep their length: notes and noise add nothing and
// finish() gives silence of the same length. A clip's length never depends on what is in it.
class LengthsOnly {
  public:
    LengthsOnly();
    ~LengthsOnly();
    LengthsOnly(const LengthsOnly&) = delete;
    LengthsOnly& operator=(const LengthsOnly&) = delete;
    static bool active();

  private:
    bool before_;
};

// A mono mix being built, in seconds, floating point. Everything added is summed.
class Mix {
  public:
    explicit Mix(double seconds, int rate = AudioClip::kDefaultRate);

    double seconds() const { return static_cast<double>(samples_.size()) / rate_; }
    int rate() const { return rate_; }

    // A note from `start` lasting `length`, gliding from `freq` to `freqEnd` (the same when 0), with an
    // optional vibrato (depth in semitones) for voice-like cues.
    void tone(double start, double length, double freq, float amp, Envelope env, Wave wave = Wave::Sine,
              double freqEnd = 0.0, double vibratoRate = 0.0, double vibratoDepth = 0.0);
    // A bell: a few slightly inharmonic partials that fade faster the higher they are.
    void bell(double start, double freq, float amp, double decay);
    // A sung vowel: harmonics weighted by two formants, so that a melodic cue sounds like a voice.
    void voice(double start, double length, double freq, double freqEnd, float amp, double formant1,
               double formant2, double vibratoDepth = 0.25);
    // Filtered noise; `seed` keeps every build of a clip identical.
    void noise(double start, double length, float amp, Envelope env, Band band, std::uint32_t seed,
               double flutterRate = 0.0, double flutterDepth = 0.0);

    // For music: everything that rings past `seconds` is folded back onto the start, so that the loop
    // continues exactly where it began.
    void foldInto(double seconds);
    // Makes the end flow into the start for a looping clip by cross-fading the last `seconds` into the head.
    void loopSeamlessly(double seconds);
    // Scales to the given peak, fades the ends a hair (no clicks) unless looping, and converts to 16 bits.
    AudioClip finish(float peak, bool looping = false) const;

  private:
    std::size_t index(double seconds) const;
    int rate_;
    bool silent_;
    std::vector<float> samples_;
};

// The frequency of a MIDI note number (69 = A4 = 440 Hz).
double midi(double note);

}  // namespace atelier::synth
