#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace atelier {

// Something that follows every texel a paintable texture writes. Counters see only texels inside the
// mesh's islands (never padding), and keep their figures up to date write by write, so reading them costs
// nothing.
class PaintCounter {
  public:
    virtual ~PaintCounter() = default;
    // Called for each covered texel written: its four bytes before and after.
    virtual void onWrite(std::uint32_t texel, const std::uint8_t* before, const std::uint8_t* after) = 0;
};

// The share of covered texels still equal to a reference picture: no channel further from it than the
// threshold (in 0..255 steps).
class ChangeCounter : public PaintCounter {
  public:
    static constexpr int kDefaultThreshold = 4;

    // `pixels`: the texture as it is now; `reference`: what it is compared with (same size); `mask`: one
    // byte per texel, 1 for the counted ones.
    ChangeCounter(const std::vector<std::uint8_t>& pixels, std::vector<std::uint8_t> reference,
                  const std::vector<std::uint8_t>& mask, int threshold = kDefaultThreshold);

    void onWrite(std::uint32_t texel, const std::uint8_t* before, const std::uint8_t* after) override;

    // Equal texels over counted texels (1 when there are none). O(1).
    float ratio() const;
    std::size_t equalCount() const { return equal_; }
    std::size_t countedTexels() const { return counted_; }
    // The same figure by looking at every texel (what the running count must always agree with).
    std::size_t recountEqual(const std::vector<std::uint8_t>& pixels) const;

    // The ratio over several counters, weighted by their texels (1 for an empty list).
    static float ratioOf(const std::vector<std::shared_ptr<ChangeCounter>>& counters);

  private:
    bool near(const std::uint8_t* rgba, std::uint32_t texel) const;

    std::vector<std::uint8_t> reference_;
    std::vector<std::uint8_t> isEqual_;  // per texel: 1 counted and equal now
    std::vector<std::uint8_t> counted_mask_;
    std::size_t equal_ = 0;
    std::size_t counted_ = 0;
    int threshold_;
};

// The mean of one channel (0 = red .. 3 = alpha) over the covered texels, 0..1: how much of the cloth is
// still there while it is erased.
class ChannelCounter : public PaintCounter {
  public:
    ChannelCounter(const std::vector<std::uint8_t>& pixels, const std::vector<std::uint8_t>& mask, int channel);
    void onWrite(std::uint32_t texel, const std::uint8_t* before, const std::uint8_t* after) override;
    float mean() const;

  private:
    int channel_;
    std::uint64_t sum_ = 0;
    std::size_t counted_ = 0;
};

}  // namespace atelier
