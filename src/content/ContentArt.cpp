/*
 * Builds the game's toon and unlit materials and draws its pictures on the CPU. The look functions
 * fill a ToonLook, and toon() copies it into named shader properties. Each texture function hands
 * draw() a shading lambda, which draw() runs once per texel. The patterns mostly measure a signed
 * distance in cell units, turn it into a blend share with coverage(), and mix two colours by it.
 * Nothing is cached: each call makes a new object, and equal arguments give equal pixels.
 */
#include "content/ContentArt.h"

#include <algorithm>
#include <cmath>

namespace atelier::content {

namespace {

// `t` is the share of `b`: 0 keeps `a`, 1 gives `b`.
Color mix(Color a, Color b, float t) {
    return Color::lerp(a, b, t);
}

// Smooth 0..1 edge of width `w` at distance d from a shape's border (inside: d < 0).
float coverage(float d, float w) {
    // On the border the result is 0.5. It reaches 1 at d = -w/2 and 0 at d = w/2, so the blend is
    // centred on the outline. `w` must be above zero.
    return std::clamp(0.5f - d / w, 0.0f, 1.0f);
}

// `shade` gets the texel's centre, so u and v stay strictly between 0 and 1. At size 256 the first
// texel has u = 0.5 / 256. The half also lets a lambda get the texel's index back with int(u *
// size), without rounding landing it on the neighbour.
template <class Shade>
std::shared_ptr<Texture> draw(int size, Shade shade) {
    auto texture = std::make_shared<Texture>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            texture->setPixel(x, y,
                              shade((static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                                    (static_cast<float>(y) + 0.5f) / static_cast<float>(size)));
    texture->markAllDirty();
    return texture;
}

// Cheap repeatable noise in [0, 1) for cloth and wood.
float hash(int x, int y) {
    // Unsigned arithmetic, so that overflow wraps in a defined way and the noise repeats exactly.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Sixteen bits over 65536: the largest result is 65535 / 65536, just below 1.
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65536.0f;
}

float heartDistance(float x, float y) {
    // A heart of about unit size around the origin (negative inside).
    y = -y + 0.25f;
    x = std::abs(x);
    // Only the sign of this value is meaningful; it does not grow evenly with distance. At the
    // origin y has become 0.25, so a = 0.0625 - 0.3 = -0.2375 and the result is about -0.013:
    // inside.
    const float a = x * x + y * y - 0.3f;
    return a * a * a - x * x * y * y * y;
}

// A character's outlined look whose shadow and outline tones take a share of the surface's own colour.
ToonLook ownColouredLook(Color own, Color shadow, float shadowShare, Color outline, float outlineShare) {
    ToonLook look;
    look.shade = mix(shadow, own, shadowShare);
    look.outline = 1.2f;
    look.outlineColor = mix(outline, own, outlineShare);
    return look;
}

}  // namespace

// The property names are the contract with the "Toon" shader. The caller gets a material of its
// own and may go on setting values, as buildCoinJar does with "_Cull".
std::shared_ptr<Material> toon(Color color, const ToonLook& look) {
    auto material = std::make_shared<Material>("Toon");
    material->setColor("_Color", color);
    material->setColor("_HColor", hex(0xFFFBF4));
    material->setColor("_SColor", look.shade);
    material->setFloat("_RampThreshold", look.rampThreshold);
    material->setFloat("_RampSmooth", look.rampSmooth);
    material->setFloat("_RampSmoothAdd", 0.25f);
    material->setFloat("_Glossiness", look.gloss);
    material->setColor("_SpecColor", look.gloss > 0 ? hex(0xFFFFFF, 0.6f) : Color::black());
    // The rim's strength travels in the alpha of a white colour.
    material->setColor("_RimColor", Color{1, 1, 1, look.rim});
    material->setFloat("_OutlineWidth", look.outline);
    material->setColor("_OutlineColor", look.outlineColor);
    return material;
}

std::shared_ptr<Material> toonTextured(std::shared_ptr<Texture> texture, Color tint, const ToonLook& look) {
    auto material = toon(tint, look);
    material->setMainTexture(std::move(texture));
    return material;
}

std::shared_ptr<Material> unlit(Color color) {
    auto material = std::make_shared<Material>("Unlit");
    material->setColor("_Color", color);
    return material;
}

ToonLook skinLook(Color skin) {
    // Shadows on skin go rosy rather than grey.
    ToonLook look = ownColouredLook(skin, hex(0xD98A8A), 0.35f, hex(0x6B3B3B), 0.3f);
    // Set after ownColouredLook, which returns a whole look with the default ramp and rim in it.
    look.rampThreshold = 0.4f;
    look.rampSmooth = 0.25f;
    look.rim = 0.18f;
    return look;
}

ToonLook clothLook() {
    ToonLook look;
    look.shade = hex(0xA997CC);
    look.rampSmooth = 0.2f;
    look.outline = 1.2f;
    look.rim = 0.25f;
    return look;
}

ToonLook hairLook(Color hair) {
    ToonLook look = ownColouredLook(hair, hex(0x6A5A8A), 0.4f, hex(0x2A1A2A), 0.3f);
    look.gloss = 0.6f;
    return look;
}

// The outline stays at its default of 0, so props are drawn without the 1.2 outline that skin,
// cloth and hair have.
ToonLook propLook() {
    ToonLook look;
    look.shade = hex(0xBCAFD8);
    look.rampSmooth = 0.3f;
    look.rim = 0.12f;
    return look;
}

// `a` is the accent's share at a texel. Each print fits a whole number of cells into the picture,
// and an even number of rows where rows alternate, so the pattern meets itself when the texture
// repeats.
std::shared_ptr<Texture> printTexture(Print print, Color base, Color accent, int size) {
    return draw(size, [=](float u, float v) {
        const float px = 1.0f / static_cast<float>(size);
        float a = 0.0f;
        switch (print) {
            case Print::Plain:
                break;
            case Print::Stripes: {
                const float s = std::fmod(v * 10.0f, 1.0f);
                // The stripe fills 0.36 of its period. `px` is one texel in uv; times 10 it is in
                // periods, and times 1.5 it makes the soft edge a texel and a half wide at
                // whatever size.
                a = coverage(std::abs(s - 0.5f) - 0.18f, px * 10.0f * 1.5f);
                break;
            }
            case Print::Dots: {
                const float cu = u * 12.0f, cv = v * 12.0f;
                const float row = std::floor(cv);
                // Odd rows move by half a cell: row 3 gives fmod(3, 2) * 0.5 = 0.5, row 4 gives 0.
                const float shift = std::fmod(row, 2.0f) * 0.5f;
                const float du = std::fmod(cu + shift, 1.0f) - 0.5f, dv = std::fmod(cv, 1.0f) - 0.5f;
                a = coverage(std::sqrt(du * du + dv * dv) - 0.2f, px * 12.0f * 1.5f);
                break;
            }
            case Print::Checks: {
                const float cu = std::fmod(u * 8.0f, 1.0f), cv = std::fmod(v * 8.0f, 1.0f);
                const float bandU = coverage(std::abs(cu - 0.5f) - 0.22f, px * 8.0f * 1.5f);
                const float bandV = coverage(std::abs(cv - 0.5f) - 0.22f, px * 8.0f * 1.5f);
                // One band gives 0.45 of the accent and a crossing 0.9, which makes the darker
                // squares of a woven check.
                a = 0.45f * bandU + 0.45f * bandV;
                break;
            }
            case Print::Flowers: {
                const float cu = u * 6.0f, cv = v * 6.0f;
                const float shift = std::fmod(std::floor(cv), 2.0f) * 0.5f;
                const float du = std::fmod(cu + shift, 1.0f) - 0.5f, dv = std::fmod(cv, 1.0f) - 0.5f;
                const float r = std::sqrt(du * du + dv * dv), angle = std::atan2(dv, du);
                // Five petals: the radius swings between 0.12 and 0.32 of a cell, so a flower
                // never reaches its cell's edge at 0.5 and is not cut off.
                const float petal = 0.22f + 0.1f * std::cos(angle * 5.0f);
                a = coverage(r - petal, px * 6.0f * 1.5f);
                if (r < 0.08f) a = 2.0f;  // the flower's heart
                break;
            }
            case Print::Hearts: {
                const float cu = u * 8.0f, cv = v * 8.0f;
                const float shift = std::fmod(std::floor(cv), 2.0f) * 0.5f;
                // Stretches the cell to -1.6..1.6, the units heartDistance works in, which leaves
                // a margin round the heart.
                const float du = (std::fmod(cu + shift, 1.0f) - 0.5f) * 3.2f;
                const float dv = (std::fmod(cv, 1.0f) - 0.5f) * 3.2f;
                a = heartDistance(du, dv) < 0.0f ? 1.0f : 0.0f;
                break;
            }
            case Print::Zigzag: {
                // A triangle wave: 0.06 at u = 0, down to 0 at u = 1/16, and back. Times 8 below,
                // it shifts the stripe by up to 0.48 of its period.
                const float zig = std::abs(std::fmod(u * 16.0f, 2.0f) - 1.0f) * 0.06f;
                const float s = std::fmod(v * 8.0f + zig * 8.0f, 1.0f);
                a = coverage(std::abs(s - 0.5f) - 0.14f, px * 8.0f * 2.0f);
                break;
            }
        }
        // Blends stay at or below 1, so the 2 set for a flower's heart works as a marker for this
        // third colour.
        if (a > 1.5f) return hex(0xFFF3B0);
        const float grain = 0.97f + 0.03f * hash(static_cast<int>(u * size), static_cast<int>(v * size));
        Color c = mix(base, accent, a);
        return Color{c.r * grain, c.g * grain, c.b * grain, 1.0f};
    });
}

namespace {

// The weave's light and shade at a texel: 1 is the cloth's own colour.
float weaveShade(Weave weave, int x, int y) {
    // The patterns count in texels, not uv, so a larger texture holds more threads rather than
    // bigger ones.
    switch (weave) {
        case Weave::Plain:
            return ((x / 2 + y / 2) % 2 == 0) ? 1.0f : 0.965f;
        case Weave::Twill:  // fine diagonal ridges
            return ((x + y) / 3) % 2 == 0 ? 1.0f : 0.95f;
        case Weave::Rib:  // knitted columns, each a soft ridge
            // Half a sine wave over eight texels: 0.9 in the groove at x % 8 = 0, and 1 on the
            // ridge at 4.
            return 0.9f + 0.1f * std::sin(static_cast<float>(x % 8) / 8.0f * 3.14159f);
        case Weave::Linen:  // irregular slubs along the threads
            // x / 7 keeps the noise constant for seven texels along a row, which draws the slubs
            // as short dashes.
            return (((x / 2 + y / 2) % 2 == 0) ? 1.0f : 0.96f) * (0.94f + 0.06f * hash(x / 7, y));
        case Weave::Waffle:  // raised squares between sunken lines
            return (x % 12 < 2 || y % 12 < 2) ? 0.9f : 1.0f;
        case Weave::Denim:  // a steep twill with lighter threads running through
            // The noise factor runs from 0.92 to almost 1.08, so this weave can go above 1;
            // fabricTexture clamps the channels for that reason.
            return (((x * 2 + y) / 4) % 2 == 0 ? 1.0f : 0.86f) * (0.92f + 0.16f * hash(x, y / 3));
    }
    return 1.0f;
}

}  // namespace

std::shared_ptr<Texture> fabricTexture(Color base, int size, Weave weave) {
    return draw(size, [=](float u, float v) {
        const int x = static_cast<int>(u * size), y = static_cast<int>(v * size);
        const float shade = weaveShade(weave, x, y) * (0.975f + 0.025f * hash(x, y));
        return Color{std::min(1.0f, base.r * shade), std::min(1.0f, base.g * shade), std::min(1.0f, base.b * shade),
                     1.0f};
    });
}

std::shared_ptr<Texture> eyeTexture(Color iris, int size) {
    const Color white = hex(0xFFFDFB), pupil = hex(0x1E1420), lash = hex(0x2B1B26);
    const Color irisDark = mix(iris, pupil, 0.45f), irisLight = mix(iris, Color::white(), 0.35f);
    return draw(size, [=](float u, float v) {
        const float px = 1.5f / static_cast<float>(size);
        const float dx = u - 0.5f, dy = v - 0.47f;
        const float r = std::sqrt(dx * dx + dy * dy);
        // Painted in layers, each covering the ones before: white, iris, pupil, highlights,
        // lashes. The iris darkens from r = 0.22 to 0.32, just inside its edge at 0.33.
        Color c = white;
        // Iris: darker at the rim and the top, lighter below.
        const Color irisShade = mix(mix(irisLight, iris, std::clamp(dy * 4.0f + 0.6f, 0.0f, 1.0f)), irisDark,
                                    std::clamp((r - 0.22f) / 0.1f, 0.0f, 1.0f));
        c = mix(c, irisShade, coverage(r - 0.33f, px));
        c = mix(c, pupil, coverage(r - 0.14f, px));
        // Highlights.
        const float h1 = std::hypot(u - 0.62f, v - 0.62f), h2 = std::hypot(u - 0.4f, v - 0.36f);
        c = mix(c, Color::white(), coverage(h1 - 0.08f, px));
        c = mix(c, Color::white(), 0.8f * coverage(h2 - 0.04f, px));
        // Lashes: a thick line along the top of the eye.
        c = mix(c, lash, coverage(0.8f - v, px * 2.0f));
        return c;
    });
}

std::shared_ptr<Texture> woodTexture(Color light, Color dark, int size) {
    return draw(size, [=](float u, float v) {
        // The plank's number shifts the phase of the grain, so neighbouring planks do not line up.
        const float plank = std::floor(u * 6.0f);
        const float ring =
            std::sin((v * 14.0f + plank * 3.7f + 2.0f * std::sin(v * 5.0f + plank)) * 3.14159f);
        // Squaring the sine keeps `t` within 0.35..0.65; the full dark colour is left to the gaps
        // between planks.
        float t = 0.35f + 0.3f * ring * ring;
        const float edge = std::fmod(u * 6.0f, 1.0f);
        if (edge < 0.03f || edge > 0.97f) t = 1.0f;
        return mix(light, dark, t);
    });
}

std::shared_ptr<Texture> tileTexture(Color tile, Color grout, int tiles, int size) {
    return draw(size, [=](float u, float v) {
        const float cu = std::fmod(u * static_cast<float>(tiles), 1.0f);
        const float cv = std::fmod(v * static_cast<float>(tiles), 1.0f);
        // Grout lies on the low sides of a cell only, as the next cell's line closes the other
        // sides. `tiles` must be above zero.
        const bool line = cu < 0.05f || cv < 0.05f;
        const float sheen = 0.96f + 0.04f * (1.0f - cv);
        const Color c = line ? grout : Color{tile.r * sheen, tile.g * sheen, tile.b * sheen, 1.0f};
        return c;
    });
}

std::shared_ptr<Texture> wallpaperTexture(Color base, Color stripe, int size) {
    return draw(size, [=](float u, float v) {
        const float s = std::fmod(u * 12.0f, 1.0f);
        Color c = mix(base, stripe, s < 0.18f ? 0.6f : 0.0f);
        // Small diamonds between the stripes.
        const float du = std::abs(std::fmod(u * 12.0f, 1.0f) - 0.59f),
                    dv = std::abs(std::fmod(v * 16.0f, 1.0f) - 0.5f);
        if (du + dv < 0.12f) c = mix(c, stripe, 0.45f);
        return c;
    });
}

}  // namespace atelier::content
