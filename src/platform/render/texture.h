#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector_math.h"
#include "platform/render/cpu_texture.h"
#include "platform/render/display.h"

namespace atelier {

// A rectangle of texture or screen pixels, origin bottom-left.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const RectInt&) const = default;
    bool empty() const { return width <= 0 || height <= 0; }
    // The smallest rectangle holding both (an empty one counts as nothing).
    RectInt united(const RectInt& other) const;
    // The part both share (empty when none).
    RectInt intersected(const RectInt& other) const;
    RectInt clippedTo(int maxWidth, int maxHeight) const;
};

// RGB24 pictures keep their alpha at 255; the pixels are RGBA8 either way.
enum class TextureFormat { RGBA32, RGB24 };
enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

// A picture on the CPU that materials sample: RGBA8 pixels, rows from the bottom up, so that texture
// coordinate (0, 0) is the bottom-left pixel. Writes mark a dirty rectangle; the GPU copy is refreshed
// from just that rectangle on the next frame (painting changes a few pixels per frame of a large texture).
class Texture {
  public:
    // Throws std::invalid_argument for a size that is empty or above 8192 on a side.
    Texture(int width, int height, Color fill = Color::white(), TextureFormat format = TextureFormat::RGBA32);
    // A copy is a new texture with its own identity.
    Texture(const Texture& other);
    Texture& operator=(const Texture&) = delete;

    // From a picture whose rows go top-down (a PixelImage, a PNG).
    static Texture fromImage(const PixelImage& image, TextureFormat format = TextureFormat::RGBA32);
    // Rows top-down, ready for PNG.
    PixelImage toImage() const;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Repeat;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }

    // Out-of-range reads give clear black; out-of-range writes are ignored.
    Color getPixel(int x, int y) const;
    void setPixel(int x, int y, Color color);
    // Bilinear sample at texture coordinates, wrapping or clamping as the wrap mode says.
    Color sample(Vector2 uv) const;
    void fill(Color color);

    // Direct access for bulk work (painting); say which rectangle changed with markDirty.
    std::uint8_t* data() { return pixels_.data(); }
    const std::uint8_t* data() const { return pixels_.data(); }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    void markDirty(RectInt rect);
    void markAllDirty() { markDirty({0, 0, width_, height_}); }

    // What changed since the GPU copy was last refreshed, and consuming it (done by the renderer).
    std::optional<RectInt> dirtyRect() const { return dirty_; }
    std::optional<RectInt> takeDirtyRect();

    std::uint64_t id() const { return id_; }

  private:
    int width_;
    int height_;
    TextureFormat format_;
    std::vector<std::uint8_t> pixels_;
    std::optional<RectInt> dirty_;
    std::uint64_t id_;
};

// The same pixels for the UI (a RawImage shows CpuTextures, rows top-down): the outfit photo on a screen.
std::shared_ptr<CpuTexture> toCpuTexture(const Texture& texture);

}  // namespace atelier
