#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace atelier {

// A sound as samples: mono, 16-bit, at `sampleRate` samples a second.
struct AudioClip {
    static constexpr int kDefaultRate = 44100;

    std::string name;
    int sampleRate = kDefaultRate;
    std::vector<std::int16_t> samples;

    double seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace atelier
