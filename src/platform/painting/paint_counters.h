#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace atelier {

struct SurfaceTexel;

// Something that follows every texel a paintable texture writes. Counters see only texels inside the
// mesh's islands (never padding) and keep their figures up to date write by write, so reading them costs
// nothing. Texels are named by their place among the surface's texels (`slot`).
class PaintCounter {
  public:
    virtual ~PaintCounter() = default;
    // Called for each covered texel written: its four bytes before and after.
    virtual void onWrite(std::uint32_t slot, const std::uint8_t* before, const std::uint8_t* after) = 0;
};

// The share of covered texels still equal to a reference picture: no channel further from it than the
// threshold (in 0..255 steps).
class ChangeCounter : public PaintCounter {
  public:
    static constexpr int kDefaultThreshold = 4;

    // `pixels`: the texture as it is now; `reference`: what it is compared with (the same size).
    ChangeCounter(const std::vector<SurfaceTexel>& texels, const std::vector<std::uint8_t>& pixels,
                  const std::vector<std::uint8_t>& reference, int threshold = kDefaultThreshold);

    void onWrite(std::uint32_t slot, const std::uint8_t*, const std::uint8_t* after) override {
        update(slot, after);
    }
    // The same without the virtual call (what the painter uses).
    void update(std::uint32_t slot, const std::uint8_t* after) {
        // Without branches: whether a soft edge's texel flips is as good as random.
        const std::uint8_t now = near(after, slot);
        equal_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(equal_) + now - isEqual_[slot]);
        isEqual_[slot] = now;
    }

    // The counter's state as one dab updates it: plain pointers the compiler may keep in registers while
    // the dab writes bytes of the texture. `commit` adds up what it counted.
    struct Batch {
        const std::uint8_t* __restrict reference;
        std::uint8_t* __restrict isEqual;
        std::ptrdiff_t delta;
        int threshold;
        void update(std::uint32_t slot, const std::uint8_t* after) {
            const std::uint8_t now = nearTo(after, reference + static_cast<std::size_t>(slot) * 4, threshold);
            delta += now - isEqual[slot];
            isEqual[slot] = now;
        }
    };
    Batch batch() { return {reference_.data(), isEqual_.data(), 0, threshold_}; }
    void commit(const Batch& batch) {
        equal_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(equal_) + batch.delta);
    }

    // Equal texels over counted texels (1 when there are none). O(1).
    float ratio() const;
    std::size_t equalCount() const { return equal_; }
    std::size_t countedTexels() const { return counted_; }
    // The same figure by looking at every texel (what the running count must always agree with).
    std::size_t recountEqual(const std::vector<std::uint8_t>& pixels) const;

    // The ratio over several counters, weighted by their texels (1 for an empty list).
    static float ratioOf(const std::vector<std::shared_ptr<ChangeCounter>>& counters);

  private:
    static std::uint8_t nearTo(const std::uint8_t* rgba, const std::uint8_t* ref, int threshold) {
        int far = 0;
        for (int k = 0; k < 4; ++k) {
            const int d = rgba[k] - ref[k];
            far |= (threshold - d) | (threshold + d);  // negative once |d| passes the threshold
        }
        return static_cast<std::uint8_t>(far >= 0);
    }
    std::uint8_t near(const std::uint8_t* rgba, std::uint32_t slot) const {
        return nearTo(rgba, &reference_[static_cast<std::size_t>(slot) * 4], threshold_);
    }

    std::vector<std::uint32_t> pixelOf_;   // per slot: its texel in the texture (covered slots only)
    std::vector<std::uint8_t> reference_;  // per slot, four bytes
    std::vector<std::uint8_t> isEqual_;    // per slot: 1 counted and equal now
    std::vector<std::uint8_t> isCounted_;  // per slot: 1 inside an island
    std::size_t equal_ = 0;
    std::size_t counted_ = 0;
    int threshold_;
};

// The mean of one channel (0 = red .. 3 = alpha) over the covered texels, 0..1: how much of the cloth is
// still there while it is erased.
class ChannelCounter : public PaintCounter {
  public:
    ChannelCounter(const std::vector<SurfaceTexel>& texels, const std::vector<std::uint8_t>& pixels,
                   int channel);
    void onWrite(std::uint32_t slot, const std::uint8_t* before, const std::uint8_t* after) override;
    float mean() const;

  private:
    int channel_;
    std::uint64_t sum_ = 0;
    std::size_t counted_ = 0;
};

}  // namespace atelier
