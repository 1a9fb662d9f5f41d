/*
 * Keeps running totals over a surface's covered texels, so that a ratio or mean is one division.
 * The constructors scan the whole picture once; after that, writes adjust the totals by the
 * difference between a texel's old and new state. ChangeCounter remembers that state per slot,
 * while ChannelCounter relies on the caller's before and after bytes. Later pictures must have the
 * layout of the one given at construction, because texel positions are stored then.
 */
#include "platform/painting/paint_counters.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/painting/texel_surface.h"

namespace atelier {

ChangeCounter::ChangeCounter(const std::vector<SurfaceTexel>& texels, const std::vector<std::uint8_t>& pixels,
                             const std::vector<std::uint8_t>& reference, int threshold)
    : pixelOf_(texels.size(), 0),
      reference_(texels.size(), 0),
      isEqual_(texels.size(), 0),
      isCounted_(texels.size(), 0) {
    if (reference.size() != pixels.size())
        throw std::invalid_argument("ChangeCounter: the reference picture is not the size of the texture");
    // With the threshold in 0..255 each lane of a key stays within 1..511, so adding a byte never
    // carries or borrows between lanes.
    const std::uint64_t t = static_cast<std::uint64_t>(std::clamp(threshold, 0, 255));
    // Threshold 4 gives 32768 - 265 = 32503 per lane here and 260 in the bias. For a reference
    // byte of 100 the key is 160: bytes 96 and 104 sum to 256 and 264 and pass, while 95 falls
    // below 256 and 105 reaches 265, where adding 32503 sets the top bit.
    high_ = kTop - spread(257 + 2 * t, 257 + 2 * t, 257 + 2 * t, 257 + 2 * t);
    bias_ = spread(256 + t, 256 + t, 256 + t, 256 + t);
    threshold_ = static_cast<std::uint8_t>(t);
    for (std::size_t slot = 0; slot < texels.size(); ++slot) {
        const SurfaceTexel& texel = texels[slot];
        if (!texel.covered) continue;
        const std::size_t at = static_cast<std::size_t>(texel.index) * 4;
        // The reference has the same size, so this one check covers the reads from both pictures.
        if (at + 3 >= pixels.size())
            throw std::invalid_argument("ChangeCounter: a texel lies outside the texture");
        pixelOf_[slot] = texel.index;
        isCounted_[slot] = 1;
        reference_[slot] = static_cast<std::uint32_t>(reference[at]) |
                           static_cast<std::uint32_t>(reference[at + 1]) << 8 |
                           static_cast<std::uint32_t>(reference[at + 2]) << 16 |
                           static_cast<std::uint32_t>(reference[at + 3]) << 24;
        ++counted_;
        // Reads reference_[slot], so it has to follow the packing above.
        isEqual_[slot] = nearAt(&pixels[at], slot);
        equal_ += isEqual_[slot];
    }
    // Padding slots never count: they stay "not equal" and are never updated.
}

namespace {
// A texel's four bytes packed (red lowest), read in one load: the dab's byte stores are long done.
std::uint32_t loadTexel(const std::uint8_t* texel) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint32_t rgba;
        std::memcpy(&rgba, texel, 4);
        return rgba;
    } else {
        return static_cast<std::uint32_t>(texel[0]) | static_cast<std::uint32_t>(texel[1]) << 8 |
               static_cast<std::uint32_t>(texel[2]) << 16 | static_cast<std::uint32_t>(texel[3]) << 24;
    }
}
#if defined(__SSE2__)
// Four texels' states (bit k of the index: the k-th is equal) as four bytes, the first lowest.
constexpr std::uint32_t kStateBytes[16] = {
    0x00000000, 0x00000001, 0x00000100, 0x00000101, 0x00010000, 0x00010001, 0x00010100, 0x00010101,
    0x01000000, 0x01000001, 0x01000100, 0x01000101, 0x01010000, 0x01010001, 0x01010100, 0x01010101};
#endif
}  // namespace

// Runs must hold covered slots only: a padding slot maps to texel 0 and would be counted. Listing
// a slot twice does no harm, because the second visit finds its state already stored and adds 0.
void ChangeCounter::updateRuns(const WrittenRun* runs, std::size_t count, const std::uint8_t* pixels) {
    std::uint8_t* const isEqual = isEqual_.data();
    const std::uint32_t* const reference = reference_.data();
    const std::uint32_t* const pixelOf = pixelOf_.data();
    const std::uint64_t bias = bias_, high = high_;
    std::ptrdiff_t delta = 0;
#if defined(__SSE2__)
    const __m128i threshold = _mm_set1_epi8(static_cast<char>(threshold_));
    const __m128i steps = _mm_set_epi32(3, 2, 1, 0);
#endif
    for (std::size_t r = 0; r < count; ++r) {
        std::uint32_t slot = runs[r].begin;
        const std::uint32_t end = runs[r].end;
#if defined(__SSE2__)
        // Four neighbouring slots at a time: the bytes' distances to the reference, less the threshold, must
        // all be zero. Their texels are read in one load when they lie side by side in the texture too (a
        // row of a cell, the usual case).
        for (; slot + 4 <= end; slot += 4) {
            const std::uint32_t* at = pixelOf + slot;
            const __m128i where = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            // The four consecutive texel indices that would follow from the first; all 16 bytes
            // must match for the single load.
            const __m128i row = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(at[0])), steps);
            const bool sideBySide = _mm_movemask_epi8(_mm_cmpeq_epi32(where, row)) == 0xFFFF;
            const __m128i now =
                sideBySide ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(
                                 pixels + static_cast<std::size_t>(at[0]) * 4))
                           : _mm_set_epi32(
                                 static_cast<int>(loadTexel(pixels + static_cast<std::size_t>(at[3]) * 4)),
                                 static_cast<int>(loadTexel(pixels + static_cast<std::size_t>(at[2]) * 4)),
                                 static_cast<int>(loadTexel(pixels + static_cast<std::size_t>(at[1]) * 4)),
                                 static_cast<int>(loadTexel(pixels + static_cast<std::size_t>(at[0]) * 4)));
            const __m128i ref = _mm_loadu_si128(reinterpret_cast<const __m128i*>(reference + slot));
            // Saturating subtraction gives 0 in the wrong direction, so the OR of both is the
            // absolute difference: 100 against 104 gives 0 | 4 = 4.
            const __m128i distance = _mm_or_si128(_mm_subs_epu8(now, ref), _mm_subs_epu8(ref, now));
            // Comparing whole 32-bit lanes with zero demands that all four channels pass. With
            // threshold 4, a distance of 4 leaves 0 and 5 leaves 1.
            const __m128i near = _mm_cmpeq_epi32(_mm_subs_epu8(distance, threshold), _mm_setzero_si128());
            // Their states as one word, one byte each.
            const std::uint32_t now4 = kStateBytes[_mm_movemask_ps(_mm_castsi128_ps(near))];
            std::uint32_t was;
            std::memcpy(&was, isEqual + slot, 4);
            // The multiplication sums the four state bytes into the top byte; each is 0 or 1, so
            // nothing overflows. Going from four equal texels to three adds 3 - 4 = -1.
            delta += static_cast<std::ptrdiff_t>((now4 * 0x01010101u) >> 24) -
                     static_cast<std::ptrdiff_t>((was * 0x01010101u) >> 24);
            std::memcpy(isEqual + slot, &now4, 4);
        }
#endif
        // Takes the up to three slots left over, or the whole run without SSE2.
        for (; slot < end; ++slot) {
            std::uint64_t lanes = loadTexel(pixels + static_cast<std::size_t>(pixelOf[slot]) * 4);
            // Spreads the packed bytes to one per 16-bit lane, red lowest, the same layout
            // spread() gives: AABBGGRR becomes 00AA00BB00GG00RR.
            lanes = (lanes | lanes << 16) & 0x0000FFFF0000FFFFull;
            lanes = (lanes | lanes << 8) & 0x00FF00FF00FF00FFull;
            const std::uint8_t equal = nearKey(lanes, keyOf(reference[slot], bias), high);
            delta += equal - isEqual[slot];
            isEqual[slot] = equal;
        }
    }
    equal_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(equal_) + delta);
}

float ChangeCounter::ratio() const {
    return counted_ == 0 ? 1.0f : static_cast<float>(equal_) / static_cast<float>(counted_);
}

// Uses the stored references but neither reads nor changes the stored states, so it can check the
// running count independently.
std::size_t ChangeCounter::recountEqual(const std::vector<std::uint8_t>& pixels) const {
    std::size_t n = 0;
    for (std::size_t slot = 0; slot < pixelOf_.size(); ++slot)
        if (isCounted_[slot]) n += nearAt(&pixels[static_cast<std::size_t>(pixelOf_[slot]) * 4], slot);
    return n;
}

std::vector<std::uint32_t> ChangeCounter::sampleEqual(std::size_t max) const {
    std::vector<std::uint32_t> out;
    if (max == 0 || equal_ == 0) return out;
    // With 10 equal slots and max 4 the stride is 2, taking the 1st, 3rd, 5th and 7th. With 3
    // equal and max 10 the division gives 0, which is raised to 1 so all 3 are returned.
    const std::size_t stride = std::max<std::size_t>(1, equal_ / max);
    std::size_t seen = 0;
    for (std::size_t slot = 0; slot < isEqual_.size() && out.size() < max; ++slot)
        if (isEqual_[slot] && seen++ % stride == 0) out.push_back(static_cast<std::uint32_t>(slot));
    return out;
}

// Adds up the counts before dividing, so 10 of 10 and 0 of 90 give 0.1, not 0.5. Null entries are
// skipped.
float ChangeCounter::ratioOf(const std::vector<std::shared_ptr<ChangeCounter>>& counters) {
    std::size_t equal = 0, counted = 0;
    for (const auto& c : counters)
        if (c) {
            equal += c->equalCount();
            counted += c->countedTexels();
        }
    return counted == 0 ? 1.0f : static_cast<float>(equal) / static_cast<float>(counted);
}

// The channel must be 0..3, as it is an offset into a texel's four bytes.
ChannelCounter::ChannelCounter(const std::vector<SurfaceTexel>& texels,
                               const std::vector<std::uint8_t>& pixels, int channel)
    : channel_(channel) {
    for (const SurfaceTexel& texel : texels)
        if (texel.covered) {
            ++counted_;
            sum_ += pixels[static_cast<std::size_t>(texel.index) * 4 + static_cast<std::size_t>(channel_)];
        }
}

// The byte before is already part of the sum, so subtracting it first cannot go below zero as long
// as each write is reported once, in order.
void ChannelCounter::onWrite(std::uint32_t, const std::uint8_t* before, const std::uint8_t* after) {
    sum_ = sum_ - before[channel_] + after[channel_];
}

// Dividing by 255 per texel brings the mean to 0..1: bytes 255 and 0 give 255 / 510 = 0.5. With no
// covered texels it is 0, unlike the ratio's 1.
float ChannelCounter::mean() const {
    return counted_ == 0 ? 0.0f : static_cast<float>(static_cast<double>(sum_) / (255.0 * counted_));
}

}  // namespace atelier
