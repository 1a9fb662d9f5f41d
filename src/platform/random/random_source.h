#pragma once
#include <cstdint>

namespace atelier {

// The game's one source of random numbers, seeded at start so that a run can be repeated exactly.
// Its results are the same on every platform (no std:: distributions, whose output varies by library).
class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    std::uint64_t nextU64();
    // Uniform in [0, 1).
    double nextDouble();
    // Uniform in [min, max] (floats, like the engine's Range for floats).
    float range(float min, float max);
    // Uniform integer in [min, max) (like the engine's Range for ints); min when max <= min.
    int range(int min, int max);

  private:
    std::uint64_t state_[4] = {};
};

}  // namespace atelier
