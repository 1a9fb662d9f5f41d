/*
 * Rasterises the overlay's quads into an RGBA image. rasterizeOverlay() fills the background,
 * finds each quad's texture and hands the quads to Rasterizer in list order, which matters because
 * each one blends over the pixels already there. drawQuad() snaps the corners to integer
 * subpixels, stores the clip rectangle the triangle code reads, and splits the quad in two;
 * triangle() then tests pixel centres, samples and blends. Coordinates run y up while image rows
 * are stored top first, so the row is flipped when it is addressed.
 */
#include "platform/render/software_overlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/render/reference_canvas.h"

namespace atelier {
namespace {

// Vertices snap to 1/256 pixel so that edge tests are exact integers and two triangles sharing an edge never
// both cover (or both miss) a pixel on it.
constexpr int kSubpixelBits = 8;
constexpr std::int64_t kSubpixel = std::int64_t{1} << kSubpixelBits;
// This bound keeps the edge products inside 64 bits: 1e6 pixels are 2.56e8 subpixels, two such
// points differ by at most 5.12e8, and the product of two differences is about 2.6e17.
constexpr float kMaxCoordinate = 1.0e6f;

float channel(float value) {
    if (!(value > 0.0f)) return 0.0f;  // also catches NaN
    return std::min(value, 1.0f);
}

// Rounds to the nearest subpixel: 10.3 pixels is 2636.8 subpixels and becomes 2637.
std::int64_t snap(float pixels) {
    const float clamped = std::clamp(pixels, -kMaxCoordinate, kMaxCoordinate);
    return static_cast<std::int64_t>(std::lround(clamped * static_cast<float>(kSubpixel)));
}

struct Vertex {
    std::int64_t x, y;  // subpixels
    glm::vec2 uv;
};

// Straight-alpha texel as premultiplied floats.
std::array<float, 4> texel(const CpuTexture& texture, int x, int y) {
    // Bilinear sampling asks for neighbours one texel outside the picture at its borders; clamping
    // repeats the edge texel and keeps the read in bounds.
    x = std::clamp(x, 0, texture.width() - 1);
    y = std::clamp(y, 0, texture.height() - 1);
    const std::uint8_t* p = texture.rgba().data() + (static_cast<std::size_t>(y) * texture.width() + x) * 4;
    // Multiplying by alpha before any interpolation keeps the hidden colour of transparent texels
    // from bleeding into their neighbours.
    const float a = p[3] / 255.0f;
    return {p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};
}

std::array<float, 4> sample(const CpuTexture& texture, glm::vec2 uv) {
    // Taking off half a texel puts texel centres on whole numbers: at width 4, uv.x = 0.5 gives
    // 1.5, halfway between texels 1 and 2.
    const float fx = uv.x * static_cast<float>(texture.width()) - 0.5f;
    const float fy = uv.y * static_cast<float>(texture.height()) - 0.5f;
    if (!texture.smooth)
        return texel(texture, static_cast<int>(std::floor(fx + 0.5f)),
                     static_cast<int>(std::floor(fy + 0.5f)));
    const float x0 = std::floor(fx);
    const float y0 = std::floor(fy);
    const float tx = fx - x0;
    const float ty = fy - y0;
    const int ix = static_cast<int>(x0);
    const int iy = static_cast<int>(y0);
    const auto a = texel(texture, ix, iy);
    const auto b = texel(texture, ix + 1, iy);
    const auto c = texel(texture, ix, iy + 1);
    const auto d = texel(texture, ix + 1, iy + 1);
    std::array<float, 4> out{};
    for (int i = 0; i < 4; ++i) {
        const float top = a[i] + (b[i] - a[i]) * tx;
        const float bottom = c[i] + (d[i] - c[i]) * tx;
        out[i] = top + (bottom - top) * ty;
    }
    return out;
}

// A pixel on an edge belongs to the triangle when the edge is a left or bottom one (counter-clockwise order,
// y up), the rule the GL rasteriser follows.
bool ownsEdge(const Vertex& a, const Vertex& b) {
    const std::int64_t dy = b.y - a.y;
    const std::int64_t dx = b.x - a.x;
    // Two triangles on either side of a shared edge run it in opposite directions, so both
    // differences change sign and exactly one of them owns the edge.
    return dy < 0 || (dy == 0 && dx > 0);
}

// Twice the signed area of a, b and the point: positive when the point lies left of a to b, zero
// when it is on the line.
std::int64_t edge(const Vertex& a, const Vertex& b, std::int64_t px, std::int64_t py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

class Rasterizer {
  public:
    Rasterizer(PixelImage& image, float unit) : image_(image), unit_(unit) {}

    void drawQuad(const DrawQuad& quad, const CpuTexture* texture) {
        std::array<Vertex, 4> v{};
        for (int i = 0; i < 4; ++i) {
            v[i] = {snap(quad.corners[i].x * unit_), snap(quad.corners[i].y * unit_), quad.uvs[i]};
        }
        const float tint[4] = {channel(quad.color.r), channel(quad.color.g), channel(quad.color.b),
                               channel(quad.color.a)};
        if (tint[3] <= 0.0f) return;
        clip_ = quad.clip;
        // Both halves share the diagonal from corner 0 to corner 2, so the corners must follow the
        // outline in order; either direction works.
        triangle(v[0], v[1], v[2], tint, texture);
        triangle(v[0], v[2], v[3], tint, texture);
    }

  private:
    void triangle(Vertex a, Vertex b, Vertex c, const float tint[4], const CpuTexture* texture) {
        std::int64_t area = edge(a, b, c.x, c.y);
        if (area == 0) return;
        // The inside test and ownsEdge() both expect counter-clockwise order. Swapping whole
        // vertices carries the uvs along, so mirrored quads still draw with the right texture.
        if (area < 0) {
            std::swap(b, c);
            area = -area;
        }
        const auto toPixel = [](std::int64_t s) {
            return static_cast<float>(s) / static_cast<float>(kSubpixel);
        };
        // Pixels whose centres may lie inside, also within the clip rectangle (canvas units to pixels).
        float minX = std::min({toPixel(a.x), toPixel(b.x), toPixel(c.x)});
        float maxX = std::max({toPixel(a.x), toPixel(b.x), toPixel(c.x)});
        float minY = std::min({toPixel(a.y), toPixel(b.y), toPixel(c.y)});
        float maxY = std::max({toPixel(a.y), toPixel(b.y), toPixel(c.y)});
        minX = std::max(minX, clip_.x0 * unit_);
        maxX = std::min(maxX, clip_.x1 * unit_);
        minY = std::max(minY, clip_.y0 * unit_);
        maxY = std::min(maxY, clip_.y1 * unit_);
        // The range is deliberately a little wide, and the exact tests in the loops decide: a minX
        // of 10.3 starts at pixel 9, whose centre 9.5 is then rejected.
        const int x0 = std::clamp(static_cast<int>(std::floor(minX - 0.5f)), 0, image_.width);
        const int x1 = std::clamp(static_cast<int>(std::ceil(maxX + 0.5f)), 0, image_.width);
        const int y0 = std::clamp(static_cast<int>(std::floor(minY - 0.5f)), 0, image_.height);
        const int y1 = std::clamp(static_cast<int>(std::ceil(maxY + 0.5f)), 0, image_.height);
        // Each flag belongs to the edge opposite its vertex, matching wa, wb and wc below.
        const bool ownA = ownsEdge(b, c), ownB = ownsEdge(c, a), ownC = ownsEdge(a, b);
        const float invArea = 1.0f / static_cast<float>(area);
        for (int y = y0; y < y1; ++y) {
            const float centreY = static_cast<float>(y) + 0.5f;
            // The clip is half-open: a centre exactly on y0 is drawn and one on y1 is not, so clip
            // rectangles that touch never both draw a row.
            if (!(centreY >= clip_.y0 * unit_ && centreY < clip_.y1 * unit_)) continue;
            // The pixel centre in subpixels: row 3 gives 3 * 256 + 128 = 896.
            const std::int64_t py = static_cast<std::int64_t>(y) * kSubpixel + kSubpixel / 2;
            std::uint8_t* row =
                image_.rgba.data() + static_cast<std::size_t>(image_.height - 1 - y) * image_.width * 4;
            for (int x = x0; x < x1; ++x) {
                const float centreX = static_cast<float>(x) + 0.5f;
                if (!(centreX >= clip_.x0 * unit_ && centreX < clip_.x1 * unit_)) continue;
                const std::int64_t px = static_cast<std::int64_t>(x) * kSubpixel + kSubpixel / 2;
                const std::int64_t wa = edge(b, c, px, py);
                const std::int64_t wb = edge(c, a, px, py);
                const std::int64_t wc = edge(a, b, px, py);
                if (wa < 0 || wb < 0 || wc < 0) continue;
                if ((wa == 0 && !ownA) || (wb == 0 && !ownB) || (wc == 0 && !ownC)) continue;
                float src[4] = {tint[0] * tint[3], tint[1] * tint[3], tint[2] * tint[3], tint[3]};
                if (texture) {
                    // The three edge values add up to the area, so dividing by it gives each
                    // vertex's share; the third is taken as the remainder so that the shares sum
                    // to one.
                    const float la = static_cast<float>(wa) * invArea;
                    const float lb = static_cast<float>(wb) * invArea;
                    const float lc = 1.0f - la - lb;
                    const glm::vec2 uv = a.uv * la + b.uv * lb + c.uv * lc;
                    const auto t = sample(*texture, uv);
                    for (int i = 0; i < 4; ++i) src[i] *= t[i];
                }
                if (src[3] <= 0.0f && src[0] <= 0.0f && src[1] <= 0.0f && src[2] <= 0.0f) continue;
                std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
                // Premultiplied "over", rounded after every triangle as an 8-bit framebuffer does per draw.
                for (int i = 0; i < 3; ++i) {
                    const float dst = static_cast<float>(p[i]) / 255.0f;
                    // The source is already multiplied by alpha, so only the destination is
                    // scaled: 0.5 at alpha 0.5 over a byte of 255 gives 0.5 + 1.0 * 0.5 = 1.0. The
                    // alpha byte is not written and keeps the background's 255.
                    p[i] = channelToByte(src[i] + dst * (1.0f - src[3]));
                }
            }
        }
    }

    PixelImage& image_;
    float unit_;
    ClipRect clip_;
};

}  // namespace

PixelImage rasterizeOverlay(glm::ivec2 size, Color background, const DrawList& overlay) {
    PixelImage image;
    if (size.x <= 0 || size.y <= 0) return image;
    image.width = size.x;
    image.height = size.y;
    image.rgba.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);

    const std::uint8_t bg[4] = {channelToByte(background.r), channelToByte(background.g),
                                channelToByte(background.b), 255};
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) std::copy(bg, bg + 4, image.rgba.begin() + i);

    // The scale comes from the width alone, so the height does not stretch the quads.
    Rasterizer rasterizer(image, canvasUnitPixels(size.x));
    for (const DrawQuad& quad : overlay.quads) {
        // A zero texture key means a plain tinted quad, which is drawn without sampling.
        const CpuTexture* texture = quad.texture ? overlay.texture(quad.texture) : nullptr;
        if (quad.texture && !texture) continue;  // a texture the list does not hold: nothing to draw
        rasterizer.drawQuad(quad, texture);
    }
    return image;
}

}  // namespace atelier
