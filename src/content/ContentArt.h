#pragma once
#include <cstdint>
#include <memory>

#include "platform/math/color.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace atelier::content {

// 0xRRGGBB as a colour.
constexpr Color hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// How a toon surface catches the light.
struct ToonLook {
    Color shade = hex(0xB9A7D6);  // multiplied in where the light does not reach (a cool lilac)
    float rampThreshold = 0.45f;
    float rampSmooth = 0.18f;  // soft edge between lit and shaded
    float gloss = 0.0f;        // 0: no highlight
    float outline = 0.0f;      // reference pixels
    Color outlineColor = hex(0x5A3E52);
    float rim = 0.22f;  // strength of the soft rim light
};

// The game's toon material in one colour.
std::shared_ptr<Material> toon(Color color, const ToonLook& look = {});
// The same with a picture on it.
std::shared_ptr<Material> toonTextured(std::shared_ptr<Texture> texture, Color tint = Color::white(),
                                       const ToonLook& look = {});
// Flat, unlit.
std::shared_ptr<Material> unlit(Color color);

// Looks for characters: skin warms its shadow, cloth has a faint outline, hair a soft highlight.
ToonLook skinLook(Color skin);
ToonLook clothLook();
ToonLook hairLook(Color hair);
ToonLook propLook();

// Fabric prints for finished garments, drawn on the CPU so that painting steps start from real pixels.
enum class Print { Plain, Stripes, Dots, Checks, Flowers, Hearts, Zigzag };
std::shared_ptr<Texture> printTexture(Print print, Color base, Color accent, int size = 256);
// How a cloth is woven or knitted, for the look of unfinished garments and plain pieces.
enum class Weave { Plain, Twill, Rib, Linen, Waffle, Denim };
// A woven cloth in `base`, its threads and grain in the weave's pattern.
std::shared_ptr<Texture> fabricTexture(Color base, int size = 256, Weave weave = Weave::Plain);
// An eye: white, iris with a darker ring, pupil, highlight and lashes along the top.
std::shared_ptr<Texture> eyeTexture(Color iris, int size = 128);
// Wood grain, tiles and wallpaper for the rooms.
std::shared_ptr<Texture> woodTexture(Color light, Color dark, int size = 256);
std::shared_ptr<Texture> tileTexture(Color tile, Color grout, int tiles = 8, int size = 256);
std::shared_ptr<Texture> wallpaperTexture(Color base, Color stripe, int size = 256);

}  // namespace atelier::content
