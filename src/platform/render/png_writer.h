#pragma once
#include <optional>
#include <string>

#include "platform/render/display.h"

namespace atelier {

// Writes the picture as an 8-bit RGBA PNG with every pixel opaque (screenshots and the outfit photo must not
// come out see-through where the frame's alpha was left below 255). Returns false and fills *error with a
// message naming the file when the picture is malformed or the file can't be written.
bool writePng(const std::string& path, const PixelImage& image, std::string* error = nullptr);

// Reads a PNG (or any picture stb can decode) as RGBA rows from the top down; none if it can't be read.
std::optional<PixelImage> readPng(const std::string& path);

}  // namespace atelier
