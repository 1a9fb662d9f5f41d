#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "platform/render/texture_atlas.h"

namespace atelier {

// One rasterised glyph: where it sits in the glyph atlas and how it is placed on the line (pixels, y up).
struct Glyph {
    std::shared_ptr<CpuTexture> page;  // none for glyphs without ink (spaces)
    glm::vec2 uvMin{0.0f, 0.0f};
    glm::vec2 uvMax{0.0f, 0.0f};
    glm::vec2 size{0.0f, 0.0f};     // bitmap size
    glm::vec2 bearing{0.0f, 0.0f};  // left edge from the pen, top edge above the baseline
    float advance = 0.0f;
};

struct FontMetrics {
    float ascender = 0.0f;   // above the baseline
    float descender = 0.0f;  // below the baseline, positive
    float lineHeight = 0.0f;
};

// A font face (FreeType) with its glyphs rasterised on first use into a shared atlas, one set per pixel size.
// The game's texts, Chinese included, use gameFont(): WenQuanYi Micro Hei, face 0.
class Font {
  public:
    // None (and *error says why) when the file can't be opened as a font.
    static std::unique_ptr<Font> load(const std::string& path, int faceIndex = 0,
                                      std::string* error = nullptr);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Sizes are whole pixels, clamped to 1..512.
    const Glyph& glyph(char32_t codepoint, int pixelSize);
    FontMetrics metrics(int pixelSize);
    float kerning(char32_t left, char32_t right, int pixelSize);
    // Whether the face has a picture for the character (else it draws as a blank box-less gap).
    bool hasGlyph(char32_t codepoint) const;

  private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The game's font, loaded once; null (logged once) when it is missing on this machine, and texts then draw
// nothing.
Font* gameFont();

}  // namespace atelier
