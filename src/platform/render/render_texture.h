#pragma once
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>

namespace atelier {

// A picture a camera renders into (Camera::targetTexture), held on the GPU by the display. Read its pixels
// back through Graphics. The GPU copy goes when the last shared_ptr to it does.
class RenderTexture {
  public:
    // Throws std::invalid_argument for a size that is empty or above 8192 on a side. Depth is in bits;
    // 0 draws without a depth buffer test, any other value gets a 24-bit depth buffer.
    RenderTexture(int width, int height, int depthBits = 24)
        : width_(width), height_(height), depth_(depthBits) {
        if (width <= 0 || height <= 0 || width > 8192 || height > 8192)
            throw std::invalid_argument("render texture size " + std::to_string(width) + " x " +
                                        std::to_string(height) + " is not between 1 and 8192 on each side");
        static std::atomic<std::uint64_t> counter{0};
        id_ = ++counter;
    }
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }
    glm::ivec2 size() const { return {width_, height_}; }
    int depth() const { return depth_; }
    std::uint64_t id() const { return id_; }

  private:
    int width_;
    int height_;
    int depth_;
    std::uint64_t id_ = 0;
};

}  // namespace atelier
