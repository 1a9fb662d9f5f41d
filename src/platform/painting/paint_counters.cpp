#include "platform/painting/paint_counters.h"

#include <cstdlib>
#include <stdexcept>

namespace atelier {

ChangeCounter::ChangeCounter(const std::vector<std::uint8_t>& pixels, std::vector<std::uint8_t> reference,
                             const std::vector<std::uint8_t>& mask, int threshold)
    : reference_(std::move(reference)), isEqual_(mask.size(), 0), counted_mask_(mask.size(), 0),
      threshold_(threshold) {
    if (reference_.size() != pixels.size() || pixels.size() != mask.size() * 4)
        throw std::invalid_argument("ChangeCounter: the reference picture is not the size of the texture");
    for (std::size_t t = 0; t < mask.size(); ++t) {
        if (mask[t] != 1) continue;
        counted_mask_[t] = 1;
        ++counted_;
        isEqual_[t] = near(&pixels[t * 4], static_cast<std::uint32_t>(t));
        equal_ += isEqual_[t];
    }
}

bool ChangeCounter::near(const std::uint8_t* rgba, std::uint32_t texel) const {
    const std::uint8_t* ref = &reference_[static_cast<std::size_t>(texel) * 4];
    for (int k = 0; k < 4; ++k)
        if (std::abs(int(rgba[k]) - int(ref[k])) > threshold_) return false;
    return true;
}

void ChangeCounter::onWrite(std::uint32_t texel, const std::uint8_t*, const std::uint8_t* after) {
    if (!counted_mask_[texel]) return;
    const std::uint8_t now = near(after, texel);
    if (now == isEqual_[texel]) return;
    isEqual_[texel] = now;
    if (now)
        ++equal_;
    else
        --equal_;
}

float ChangeCounter::ratio() const {
    return counted_ == 0 ? 1.0f : static_cast<float>(equal_) / static_cast<float>(counted_);
}

std::size_t ChangeCounter::recountEqual(const std::vector<std::uint8_t>& pixels) const {
    std::size_t n = 0;
    for (std::size_t t = 0; t < counted_mask_.size(); ++t)
        if (counted_mask_[t]) n += near(&pixels[t * 4], static_cast<std::uint32_t>(t));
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

ChannelCounter::ChannelCounter(const std::vector<std::uint8_t>& pixels, const std::vector<std::uint8_t>& mask,
                               int channel)
    : channel_(channel) {
    for (std::size_t t = 0; t < mask.size(); ++t)
        if (mask[t] == 1) {
            ++counted_;
            sum_ += pixels[t * 4 + static_cast<std::size_t>(channel_)];
        }
}

void ChannelCounter::onWrite(std::uint32_t, const std::uint8_t* before, const std::uint8_t* after) {
    sum_ = sum_ - before[channel_] + after[channel_];
}

float ChannelCounter::mean() const {
    return counted_ == 0 ? 0.0f : static_cast<float>(static_cast<double>(sum_) / (255.0 * counted_));
}

}  // namespace atelier
