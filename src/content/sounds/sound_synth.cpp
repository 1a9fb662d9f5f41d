/*
 * Builds sounds by summing notes, bells, sung vowels and filtered noise into one float buffer,
 * then converts the result to 16-bit samples. Bells and voices are split into plain tones, so one
 * loop makes all the pitched sound, and an envelope shapes each tone and noise. Callers add sounds
 * first, then fold or cross-fade a looping mix, which shortens the buffer, and finish last. A
 * per-thread flag, read when a mix is made, skips the sample work but leaves the lengths the same.
 */
#include "content/sounds/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace atelier::synth {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// A small fixed generator: the same seed gives the same noise on every machine.
class NoiseSource {
  public:
    // A zero seed is replaced because the shifts and xors in next() would leave a zero state at
    // zero for good.
    explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

  private:
    std::uint32_t state_;
};

double waveAt(Wave wave, double phase) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(phase);
        case Wave::Triangle: {
            const double p = std::fmod(phase / kTau, 1.0);
            return 4.0 * std::abs(p - 0.5) - 1.0;
        }
        case Wave::Soft: {
            // The second and third harmonics from one sine and cosine: sin 2p = 2 s c, sin 3p = 3 s - 4 s^3.
            const double s = std::sin(phase);
            const double c = std::cos(phase);
            return 0.8 * s + 0.15 * (2.0 * s * c) + 0.05 * (3.0 * s - 4.0 * s * s * s);
        }
    }
    return 0.0;
}

// The gain of a one-pole filter coefficient for a cut-off.
float onePole(double cutoff, int rate) {
    return static_cast<float>(1.0 - std::exp(-kTau * cutoff / rate));
}

thread_local bool lengthsOnly = false;

}  // namespace

LengthsOnly::LengthsOnly() : before_(lengthsOnly) {
    lengthsOnly = true;
}

LengthsOnly::~LengthsOnly() {
    lengthsOnly = before_;
}

bool LengthsOnly::active() {
    return lengthsOnly;
}

double midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

float Envelope::at(double t, double length) const {
    if (t < 0.0 || t >= length) return 0.0f;
    double gain = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    // The decay counts from the end of the attack, so the two meet at a gain of 1; the release
    // then multiplies whatever is left.
    if (decay > 0.0 && t > attack) gain *= std::exp(-(t - attack) / decay);
    const double left = length - t;
    if (release > 0.0 && left < release) gain *= left / release;
    return static_cast<float>(gain);
}

// The flag is copied here, so a mix keeps the mode it was made in even if the guard ends before
// finish() is called.
Mix::Mix(double seconds, int rate)
    : rate_(rate), silent_(lengthsOnly), samples_(static_cast<std::size_t>(std::max(0.0, seconds) * rate)) {}

std::size_t Mix::index(double seconds) const {
    return static_cast<std::size_t>(std::max(0.0, seconds) * rate_);
}

void Mix::tone(double start, double length, double freq, float amp, Envelope env, Wave wave, double freqEnd,
               double vibratoRate, double vibratoDepth) {
    if (silent_) return;
    if (freqEnd <= 0.0) freqEnd = freq;
    const std::size_t first = index(start);
    // A note running past the end is cut there. A zero length leaves the loop empty, so t / length
    // is not reached.
    const std::size_t last = std::min(samples_.size(), index(start + length));
    double phase = 0.0;
    // At a fixed pitch the phase grows by the same step every sample: no power to take.
    const bool glides = freqEnd != freq;
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / rate_;
        // Glide on a musical (exponential) path.
        double f = glides ? freq * std::pow(freqEnd / freq, t / length) : freq;
        if (vibratoRate > 0.0) f *= std::pow(2.0, vibratoDepth / 12.0 * std::sin(kTau * vibratoRate * t));
        // The phase is summed step by step because the sine of frequency times time would give the
        // wrong pitch during a glide.
        phase += kTau * f / rate_;
        samples_[i] += amp * env.at(t, length) * static_cast<float>(waveAt(wave, phase));
    }
}

void Mix::bell(double start, double freq, float amp, double decay) {
    static constexpr double kPartials[][2] = {{1.0, 1.0}, {2.01, 0.45}, {3.02, 0.2}, {4.17, 0.08}};
    for (const auto& partial : kPartials) {
        // Higher partials die sooner, and five time constants take each below 1% before it is cut.
        // With a decay of 1 s, the partial at 4.17 lasts about 1.2 s.
        const double d = decay / partial[0];
        tone(start, d * 5.0, freq * partial[0], amp * static_cast<float>(partial[1]),
             Envelope::pluck(d, 0.002));
    }
}

void Mix::voice(double start, double length, double freq, double freqEnd, float amp, double formant1,
                double formant2, double vibratoDepth) {
    // The harmonics near the formants carry the vowel; a soft attack and release keep it gentle.
    const Envelope env = Envelope::pad(0.03, std::min(0.12, length * 0.4));
    for (int h = 1; h <= 10; ++h) {
        const double f = freq * h;
        const double w1 = std::exp(-std::pow((f - formant1) / 180.0, 2.0));
        const double w2 = 0.6 * std::exp(-std::pow((f - formant2) / 300.0, 2.0));
        // The extra 0.5 keeps the fundamental above the threshold below wherever the formants lie.
        // The weights come from the starting pitch and do not follow a glide.
        const double weight = (h == 1 ? 0.5 : 0.0) + w1 + w2;
        if (weight < 0.02) continue;
        tone(start, length, f, amp * static_cast<float>(weight) / 2.0f, env, Wave::Sine, freqEnd * h, 5.5,
             vibratoDepth);
    }
}

void Mix::noise(double start, double length, float amp, Envelope env, Band band, std::uint32_t seed,
                double flutterRate, double flutterDepth) {
    if (silent_) return;
    NoiseSource source(seed);
    const std::size_t first = index(start);
    const std::size_t last = std::min(samples_.size(), index(start + length));
    // Without a high limit the gain is 1 and smooth follows the source; without a low limit it is
    // 0, so floor stays 0 and nothing is subtracted.
    const float lowGain = band.high > 0.0 ? onePole(band.high, rate_) : 1.0f;
    const float highGain = band.low > 0.0 ? onePole(band.low, rate_) : 0.0f;
    float smooth = 0.0f, floor = 0.0f;
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / rate_;
        smooth += lowGain * (source.next() - smooth);  // high cut
        floor += highGain * (smooth - floor);          // what lies below the low cut
        double gain = env.at(t, length);
        if (flutterRate > 0.0) gain *= 1.0 - flutterDepth * 0.5 * (1.0 + std::sin(kTau * flutterRate * t));
        samples_[i] += amp * static_cast<float>(gain) * (smooth - floor);
    }
}

void Mix::foldInto(double seconds) {
    const std::size_t length = index(seconds);
    if (length == 0 || length >= samples_.size()) return;
    if (silent_) {
        samples_.resize(length);
        return;
    }
    // The modulo lets a long tail wrap more than once: with a length of 4, samples 4 and 8 are
    // both added to sample 0.
    for (std::size_t i = length; i < samples_.size(); ++i) samples_[(i - length) % length] += samples_[i];
    samples_.resize(length);
}

void Mix::loopSeamlessly(double seconds) {
    // At most half the mix is used, so the head and the tail cannot overlap.
    const std::size_t fade = std::min(index(seconds), samples_.size() / 2);
    if (fade == 0) return;
    const std::size_t keep = samples_.size() - fade;
    if (silent_) {
        samples_.resize(keep);
        return;
    }
    // The tail fades out over the head as the head fades in: the loop point falls where the tail began.
    for (std::size_t i = 0; i < fade; ++i) {
        // With 10 samples and a fade of 2, keep is 8 and sample 0 becomes the old sample 8, which
        // is what followed sample 7, now the last one.
        const float w = static_cast<float>(i) / static_cast<float>(fade);
        samples_[i] = samples_[i] * w + samples_[keep + i] * (1.0f - w);
    }
    samples_.resize(keep);
}

AudioClip Mix::finish(float peak, bool looping) const {
    if (silent_) {
        AudioClip clip;
        clip.sampleRate = rate_;
        clip.samples.assign(samples_.size(), 0);
        return clip;
    }
    std::vector<float> out = samples_;
    // No offset: the mean is removed so that starting and stopping never thumps.
    double mean = 0.0;
    for (float s : out) mean += s;
    if (!out.empty()) mean /= static_cast<double>(out.size());
    for (float& s : out) s -= static_cast<float>(mean);
    if (!looping) {
        // The fade lasts 2 ms at each end, or half of a shorter clip. Looping clips skip it, as it
        // would leave a dip at the loop point.
        const std::size_t edge = std::min<std::size_t>(out.size() / 2, static_cast<std::size_t>(rate_ / 500));
        for (std::size_t i = 0; i < edge; ++i) {
            const float w = static_cast<float>(i) / static_cast<float>(edge);
            out[i] *= w;
            out[out.size() - 1 - i] *= w;
        }
    }
    float loudest = 0.0f;
    // The peak is measured after the mean and the fades have changed the samples, so the loudest
    // one lands on the requested level. Pure silence gets a scale of 0 instead of a division by
    // zero.
    for (float s : out) loudest = std::max(loudest, std::abs(s));
    const float scale = loudest > 0.0f ? peak / loudest : 0.0f;
    AudioClip clip;
    clip.sampleRate = rate_;
    clip.samples.reserve(out.size());
    for (float s : out)
        clip.samples.push_back(
            static_cast<std::int16_t>(std::lround(std::clamp(s * scale, -1.0f, 1.0f) * 32767.0f)));
    return clip;
}

}  // namespace atelier::synth
