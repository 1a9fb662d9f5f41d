#pragma once
#include <cstdint>

namespace atelier {

// A set of layers 0..31, one bit per layer (layer 13 alone is 1 << 13 = 8192).
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr LayerMask layerBit(int layer) {
    return layer >= 0 && layer < 32 ? (LayerMask{1} << layer) : LayerMask{0};
}

}  // namespace atelier
