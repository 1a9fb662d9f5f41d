#include "platform/painting/paint_counters.h"

#include <stdexcept>

#include "platform/painting/texel_surface.h"

namespace atelier {

ChangeCounter::ChangeCounter(const std::vector<SurfaceTexel>& texels, const std::vector<std::uint8_t>& pixels,
                             const std::vector<std::uint8_t>& reference, int threshold)
    : pixelOf_(texels.size(), 0),
      reference_(texels.size() * 4, 0),
      isEqual_(texels.size(), 0),
      isCounted_(texels.size(), 0),
      threshold_(threshold) {
    if (reference.size() != pixels.size())
        throw std::invalid_argument("ChangeCounter: the reference picture is not the size of the texture");
    for (std::size_t slot = 0; slot < texels.size(); ++slot) {
        const SurfaceTexel& texel = texels[slot];
        if (!texel.covered) continue;
        const std::size_t at = static_cast<std::size_t>(texel.index) * 4;
        if (at + 3 >= pixels.size())
            throw std::invalid_argument("ChangeCounter: a texel lies outside the texture");
        pixelOf_[slot] = texel.index;
        isCounted_[slot] = 1;
        for (int k = 0; k < 4; ++k) reference_[slot * 4 + k] = reference[at + k];
        ++counted_;
        isEqual_[slot] = near(&pixels[at], static_cast<std::uint32_t>(slot));
        equal_ += isEqual_[slot];
    }
    // Padding slots never count: they stay "not equal" and are never updated.
}

float ChangeCounter::ratio() const {
    return counted_ == 0 ? 1.0f : static_cast<float>(equal_) / static_cast<float>(counted_);
}

std::size_t ChangeCounter::recountEqual(const std::vector<std::uint8_t>& pixels) const {
    std::size_t n = 0;
    for (std::size_t slot = 0; slot < pixelOf_.size(); ++slot)
        if (isCounted_[slot])
            n +=
                near(&pixels[static_cast<std::size_t>(pixelOf_[slot]) * 4], static_cast<std::uint32_t>(slot));
    return n;
}

float ChangeCounter::ratioOf(const std::vector<std::shared_ptr<ChangeCounter>>& counters) {
    std::size_t equal = 0, counted = 0;
    for (const auto& c : counters)
        if (c) {
            equal += c->equalCount();
            counted += c->countedTexels();
        }
    return counted == 0 ? 1.0f : static_cast<float>(equal) / static_cast<float>(counted);
}

ChannelCounter::ChannelCounter(const std::vector<SurfaceTexel>& texels,
                               const std::vector<std::uint8_t>& pixels, int channel)
    : channel_(channel) {
    for (const SurfaceTexel& texel : texels)
        if (texel.covered) {
            ++counted_;
            sum_ += pixels[static_cast<std::size_t>(texel.index) * 4 + static_cast<std::size_t>(channel_)];
        }
}

void ChannelCounter::onWrite(std::uint32_t, const std::uint8_t* before, const std::uint8_t* after) {
    sum_ = sum_ - before[channel_] + after[channel_];
}

float ChannelCounter::mean() const {
    return counted_ == 0 ? 0.0f : static_cast<float>(static_cast<double>(sum_) / (255.0 * counted_));
}

}  // namespace atelier
