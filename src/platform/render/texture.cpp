/*
 * Keeps a CPU picture as RGBA8 rows from the bottom up and converts to and from pictures whose
 * rows run top-down. Writes made through the methods here end in markDirty, which grows one
 * pending rectangle until takeDirtyRect hands it over and clears it; code that writes through
 * data() has to call markDirty itself. For RGB24, fill, setPixel and fromImage each force alpha to
 * 255. Sampling goes through getPixel once the wrap mode has brought the indices into range.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace atelier {
namespace {

constexpr int kMaxSide = 8192;

// Counts from 1, so 0 is never handed out at the start; the atomic increment gives textures made
// on different threads different ids.
std::uint64_t nextTextureId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

int wrapIndex(int i, int size, WrapMode mode) {
    if (mode == WrapMode::Clamp) return std::clamp(i, 0, size - 1);
    // C++ remainders keep the sign of the dividend, so with size 4 index -1 gives -1 and is moved
    // up to 3, while 4 gives 0. The size must be above zero.
    const int m = i % size;
    return m < 0 ? m + size : m;
}

}  // namespace

RectInt RectInt::united(const RectInt& other) const {
    // Without these checks an empty rectangle at (0, 0) would stretch the result to the origin.
    if (empty()) return other;
    if (other.empty()) return *this;
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width);
    const int top = std::max(y + height, other.y + other.height);
    return {left, bottom, right - left, top - bottom};
}

RectInt RectInt::intersected(const RectInt& other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int top = std::min(y + height, other.y + other.height);
    return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

// Clamps both edges rather than the size, so a part cut off on the left also shortens the width: x
// -3 with width 5 becomes x 0 with width 2.
RectInt RectInt::clippedTo(int maxWidth, int maxHeight) const {
    const int left = std::clamp(x, 0, maxWidth);
    const int bottom = std::clamp(y, 0, maxHeight);
    const int right = std::clamp(x + width, 0, maxWidth);
    const int top = std::clamp(y + height, 0, maxHeight);
    return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

Texture::Texture(int width, int height, Color fillColor, TextureFormat format)
    : width_(width), height_(height), format_(format), id_(nextTextureId()) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        throw std::invalid_argument("texture size " + std::to_string(width) + " x " + std::to_string(height) +
                                    " is not between 1 and " + std::to_string(kMaxSide) + " on each side");
    }
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    fill(fillColor);
}

// The copy starts wholly dirty whatever the source's state, because its new id has no uploaded
// pixels behind it yet. Declaring this constructor also suppresses the implicit move, so std::move
// on a Texture still copies and takes a new id.
Texture::Texture(const Texture& other)
    : name(other.name),
      filterMode(other.filterMode),
      wrapMode(other.wrapMode),
      width_(other.width_),
      height_(other.height_),
      format_(other.format_),
      pixels_(other.pixels_),
      dirty_(RectInt{0, 0, other.width_, other.height_}),
      id_(nextTextureId()) {}

Texture Texture::fromImage(const PixelImage& image, TextureFormat format) {
    Texture texture(std::max(image.width, 1), std::max(image.height, 1), Color::clear(), format);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    // Too few bytes for the stated size leaves the cleared texture as the result instead of
    // reading past the buffer; surplus bytes are ignored.
    if (image.rgba.size() < rowBytes * static_cast<std::size_t>(image.height)) return texture;
    for (int y = 0; y < image.height; ++y) {
        // Flips the rows: in a picture 3 high, row 0 here comes from source row 2.
        std::memcpy(texture.pixels_.data() + static_cast<std::size_t>(y) * rowBytes,
                    image.rgba.data() + static_cast<std::size_t>(image.height - 1 - y) * rowBytes, rowBytes);
    }
    // The raw row copy brought the source's alpha along, so it is overwritten to keep the RGB24
    // rule.
    if (format == TextureFormat::RGB24)
        for (std::size_t i = 3; i < texture.pixels_.size(); i += 4) texture.pixels_[i] = 255;
    texture.markAllDirty();
    return texture;
}

PixelImage Texture::toImage() const {
    PixelImage image;
    image.width = width_;
    image.height = height_;
    image.rgba.resize(pixels_.size());
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y) {
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(height_ - 1 - y) * rowBytes,
                    pixels_.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    }
    return image;
}

Color Texture::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return Color::fromBytes(p[0], p[1], p[2], p[3]);
}

void Texture::setPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    p[0] = channelToByte(color.r);
    p[1] = channelToByte(color.g);
    p[2] = channelToByte(color.b);
    p[3] = format_ == TextureFormat::RGB24 ? 255 : channelToByte(color.a);
    markDirty({x, y, 1, 1});
}

// Texel centres lie at half coordinates, hence the shift by 0.5. With width 4, u = 0.5 gives fx =
// 1.5, an even blend of columns 1 and 2. At u = 0, fx is -0.5 and the columns are -1 and 0: Repeat
// blends column 3 with column 0, Clamp uses column 0 twice.
Color Texture::sample(Vector2 uv) const {
    const float fx = uv.x * static_cast<float>(width_) - 0.5f;
    const float fy = uv.y * static_cast<float>(height_) - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    auto at = [this](int x, int y) {
        return getPixel(wrapIndex(x, width_, wrapMode), wrapIndex(y, height_, wrapMode));
    };
    // Point mode takes the texel that contains the coordinate, so it leaves out the half-texel
    // shift: u = 0.3 on width 4 gives column 1.
    if (filterMode == FilterMode::Point)
        return at(static_cast<int>(std::floor(uv.x * static_cast<float>(width_))),
                  static_cast<int>(std::floor(uv.y * static_cast<float>(height_))));
    const Color bottom = lerp(at(x0, y0), at(x0 + 1, y0), tx);
    const Color top = lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return lerp(bottom, top, ty);
}

void Texture::fill(Color color) {
    const std::uint8_t bytes[4] = {
        channelToByte(color.r), channelToByte(color.g), channelToByte(color.b),
        format_ == TextureFormat::RGB24 ? std::uint8_t{255} : channelToByte(color.a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(pixels_.data() + i, bytes, 4);
    markAllDirty();
}

void Texture::markDirty(RectInt rect) {
    const RectInt clipped = rect.clippedTo(width_, height_);
    if (clipped.empty()) return;
    // One bounding box is kept, not a list: single pixels at (0, 0) and (9, 9) make a 10 by 10
    // rectangle, including everything between them.
    dirty_ = dirty_ ? dirty_->united(clipped) : clipped;
}

std::shared_ptr<CpuTexture> toCpuTexture(const Texture& texture) {
    PixelImage image = texture.toImage();
    return std::make_shared<CpuTexture>(image.width, image.height, std::move(image.rgba));
}

// Taking the rectangle forgets it, so a caller that drops the result loses track of those changes
// until something marks them again.
std::optional<RectInt> Texture::takeDirtyRect() {
    std::optional<RectInt> taken = dirty_;
    dirty_.reset();
    return taken;
}

}  // namespace atelier
