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

    // `pixels`: the texture as it is now; `reference`: what it is compared with (the same size). The
    // threshold is held to 0..255.
    ChangeCounter(const std::vector<SurfaceTexel>& texels, const std::vector<std::uint8_t>& pixels,
                  const std::vector<std::uint8_t>& reference, int threshold = kDefaultThreshold);

    void onWrite(std::uint32_t slot, const std::uint8_t*, const std::uint8_t* after) override {
        Batch one = batch();
        one.update(slot, after);
        commit(one);
    }

    // The counter's state as one dab updates it: plain values the compiler keeps in registers while the dab
    // writes bytes of the texture (a byte store may alias anything, so a counter reached through memory
    // would be reloaded after every write). `commit` adds up what it counted.
    struct Batch {
        const std::uint32_t* reference;
        std::uint8_t* isEqual;
        std::uint64_t bias;
        std::uint64_t high;
        std::ptrdiff_t delta;
        // The texel is read byte by byte as the blend wrote it (one wider load would wait for the byte
        // stores to retire).
        void update(std::uint32_t slot, const std::uint8_t* after) {
            const std::uint8_t equal =
                nearKey(spread(after[0], after[1], after[2], after[3]), keyOf(reference[slot], bias), high);
            delta += equal - isEqual[slot];
            isEqual[slot] = equal;
        }
    };
    Batch batch() { return {reference_.data(), isEqual_.data(), bias_, high_, 0}; }
    void commit(const Batch& batch) {
        equal_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(equal_) + batch.delta);
    }

    // A run of covered texels one dab wrote side by side in its loop: slots begin..end-1.
    struct WrittenRun {
        std::uint32_t begin;
        std::uint32_t end;
    };
    // Follows the texels a dab wrote, after the dab: one tight pass over texels still in the cache, four
    // neighbouring slots at a time where a run allows.
    void updateRuns(const WrittenRun* runs, std::size_t count, const std::uint8_t* pixels);

    // Equal texels over counted texels (1 when there are none). O(1).
    float ratio() const;
    std::size_t equalCount() const { return equal_; }
    std::size_t countedTexels() const { return counted_; }
    // The same figure by looking at every texel (what the running count must always agree with).
    std::size_t recountEqual(const std::vector<std::uint8_t>& pixels) const;

    bool stillEqual(std::uint32_t slot) const { return slot < isEqual_.size() && isEqual_[slot] != 0; }
    // Up to `max` of the slots still equal, spread evenly over them (a look at every texel: for finding
    // what is left, not for every frame).
    std::vector<std::uint32_t> sampleEqual(std::size_t max) const;

    // The ratio over several counters, weighted by their texels (1 for an empty list).
    static float ratioOf(const std::vector<std::shared_ptr<ChangeCounter>>& counters);

  private:
    // The comparison, all four channels at once without a branch. A texel's bytes go one to each 16-bit
    // lane; a slot's key holds, per lane, 256 + threshold - its reference byte. Their sum w lies in
    // 1..766 and the texel is near when 256 <= w <= 256 + 2 x threshold in every lane: adding a constant
    // that carries into a lane's top bit exactly at a bound tests each bound.
    static constexpr std::uint64_t kTop = 0x8000800080008000ull;
    static constexpr std::uint64_t kLow = 0x7F007F007F007F00ull;  // 0x8000 - 256 in each lane
    static std::uint64_t spread(std::uint64_t r, std::uint64_t g, std::uint64_t b, std::uint64_t a) {
        return r | g << 16 | b << 32 | a << 48;
    }
    // `high`: 0x8000 - (257 + 2 x threshold) in each lane.
    static std::uint64_t keyOf(std::uint32_t reference, std::uint64_t bias) {
        return bias -
               spread(reference & 255u, (reference >> 8) & 255u, (reference >> 16) & 255u, reference >> 24);
    }
    static std::uint8_t nearKey(std::uint64_t texel, std::uint64_t key, std::uint64_t high) {
        const std::uint64_t w = texel + key;
        return static_cast<std::uint8_t>(((w + kLow) & ~(w + high) & kTop) == kTop);
    }
    std::uint8_t nearAt(const std::uint8_t* rgba, std::size_t slot) const {
        return nearKey(spread(rgba[0], rgba[1], rgba[2], rgba[3]), keyOf(reference_[slot], bias_), high_);
    }

    std::vector<std::uint32_t> pixelOf_;    // per slot: its texel in the texture (covered slots only)
    std::vector<std::uint32_t> reference_;  // per slot: its reference texel, packed (red lowest)
    std::vector<std::uint8_t> isEqual_;     // per slot: 1 counted and equal now
    std::vector<std::uint8_t> isCounted_;   // per slot: 1 inside an island
    std::size_t equal_ = 0;
    std::size_t counted_ = 0;
    std::uint64_t bias_ = 0;  // 256 + threshold in each lane
    std::uint8_t threshold_ = 0;
    std::uint64_t high_ = 0;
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
