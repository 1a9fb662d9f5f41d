/*
 * Expands one seed into four state words and derives every double, float and integer from the same
 * 64-bit stream, so results depend on the order of calls.
 */
#include "platform/random/random_source.h"

namespace atelier {
namespace {

std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
    // k must stay within 1..63, as a shift by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void RandomSource::reseed(std::uint64_t seed) {
    std::uint64_t x = seed;
    // splitMix advances x by reference, so each word differs and even seed 0 avoids the all-zero
    // state, which xoshiro can't leave.
    for (auto& s : state_) s = splitMix(x);
}

// xoshiro256**: small, fast and well tested.
std::uint64_t RandomSource::nextU64() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

double RandomSource::nextDouble() {
    return static_cast<double>(nextU64() >> 11) * 0x1.0p-53;
}

float RandomSource::range(float min, float max) {
    return min + static_cast<float>(nextDouble()) * (max - min);
}

int RandomSource::range(int min, int max) {
    // An empty range draws nothing, so the sequence does not advance.
    if (max <= min) return min;
    // Widened first, so that max - min can't overflow int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(nextU64() % span));
}

}  // namespace atelier
