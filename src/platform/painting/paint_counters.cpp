#include "platform/painting/paint_counters.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "platform/painting/texel_surface.h"

namespace atelier {

ChangeCounter::ChangeCounter(const std::vector<SurfaceTexel>& texels, const std::vector<std::uint8_t>& pixels,
                             const std::vector<std::uint8_t>& reference, int threshold)
    : pixelOf_(texels.size(), 0),
      key_(texels.size(), 0),
      isEqual_(texels.size(), 0),
      isCounted_(texels.size(), 0) {
    if (reference.size() != pixels.size())
        throw std::invalid_argument("ChangeCounter: the reference picture is not the size of the texture");
    const std::uint64_t t = static_cast<std::uint64_t>(std::clamp(threshold, 0, 255));
    high_ = kTop - spread(257 + 2 * t, 257 + 2 * t, 257 + 2 * t, 257 + 2 * t);
    const std::uint64_t bias = spread(256 + t, 256 + t, 256 + t, 256 + t);
    for (std::size_t slot = 0; slot < texels.size(); ++slot) {
        const SurfaceTexel& texel = texels[slot];
        if (!texel.covered) continue;
        const std::size_t at = static_cast<std::size_t>(texel.index) * 4;
        if (at + 3 >= pixels.size())
            throw std::invalid_argument("ChangeCounter: a texel lies outside the texture");
        pixelOf_[slot] = texel.index;
        isCounted_[slot] = 1;
        key_[slot] = bias - spread(reference[at], reference[at + 1], reference[at + 2], reference[at + 3]);
        ++counted_;
        isEqual_[slot] = nearAt(&pixels[at], slot);
        equal_ += isEqual_[slot];
    }
    // Padding slots never count: they stay "not equal" and are never updated.
}

void ChangeCounter::updateWritten(const Written* written, std::size_t count, const std::uint8_t* pixels) {
    std::uint8_t* const isEqual = isEqual_.data();
    const std::uint64_t* const key = key_.data();
    const std::uint64_t high = high_;
    std::ptrdiff_t delta = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t slot = written[i].slot;
        const std::uint8_t* texel = pixels + static_cast<std::size_t>(written[i].pixel) * 4;
        std::uint64_t lanes;
        if constexpr (std::endian::native == std::endian::little) {
            // The dab's byte stores are long done: the texel is read in one load and spread to the lanes.
            std::uint32_t rgba;
            std::memcpy(&rgba, texel, 4);
            lanes = rgba;
            lanes = (lanes | lanes << 16) & 0x0000FFFF0000FFFFull;
            lanes = (lanes | lanes << 8) & 0x00FF00FF00FF00FFull;
        } else {
            lanes = spread(texel[0], texel[1], texel[2], texel[3]);
        }
        const std::uint8_t equal = nearKey(lanes, key[slot], high);
        delta += equal - isEqual[slot];
        isEqual[slot] = equal;
    }
    equal_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(equal_) + delta);
}

float ChangeCounter::ratio() const {
    return counted_ == 0 ? 1.0f : static_cast<float>(equal_) / static_cast<float>(counted_);
}

std::size_t ChangeCounter::recountEqual(const std::vector<std::uint8_t>& pixels) const {
    std::size_t n = 0;
    for (std::size_t slot = 0; slot < pixelOf_.size(); ++slot)
        if (isCounted_[slot]) n += nearAt(&pixels[static_cast<std::size_t>(pixelOf_[slot]) * 4], slot);
    return n;
}

std::vector<std::uint32_t> ChangeCounter::sampleEqual(std::size_t max) const {
    std::vector<std::uint32_t> out;
    if (max == 0 || equal_ == 0) return out;
    const std::size_t stride = std::max<std::size_t>(1, equal_ / max);
    std::size_t seen = 0;
    for (std::size_t slot = 0; slot < isEqual_.size() && out.size() < max; ++slot)
        if (isEqual_[slot] && seen++ % stride == 0) out.push_back(static_cast<std::uint32_t>(slot));
    return out;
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
