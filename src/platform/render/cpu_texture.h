#pragma once
#include <cstdint>
#include <vector>

namespace atelier {

// An RGBA8 picture kept in memory (rows from the top down, straight alpha) that the overlay renderers draw
// from. The GL renderer uploads it on first use and again whenever its version changes; the software renderer
// samples it directly. Every texture has an id of its own for the whole run.
class CpuTexture {
  public:
    // A transparent texture; sizes below 1 become 1.
    CpuTexture(int width, int height);
    CpuTexture(int width, int height, std::vector<std::uint8_t> rgba);
    CpuTexture(const CpuTexture&) = delete;
    CpuTexture& operator=(const CpuTexture&) = delete;

    std::uint64_t id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }
    // Bumped by markChanged(); renderers compare it with what they uploaded.
    std::uint64_t version() const { return version_; }

    // Write access to the pixels; call markChanged() once done.
    std::uint8_t* pixels() { return rgba_.data(); }
    void markChanged() { ++version_; }

    // Copies an RGBA block (rows top-down, `width` * 4 bytes each) to (x, y) from the top-left; the part
    // outside the texture is left out. Marks the texture changed.
    void write(int x, int y, int width, int height, const std::uint8_t* rgba);

    // Bilinear (true) or nearest sampling.
    bool smooth = true;

  private:
    std::uint64_t id_;
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t version_ = 1;
};

}  // namespace atelier
