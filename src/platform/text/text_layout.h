#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/text/font.h"

namespace atelier {

// Where a block of text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextLayoutSettings {
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Wrap lines at the box's width (between words, and between any two Chinese characters).
    bool wrap = true;
    float lineSpacing = 1.0f;   // times the font's line height
    glm::vec2 box{0.0f, 0.0f};  // the rectangle's size
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    glm::vec2 min{0.0f, 0.0f};  // lower-left, relative to the box's lower-left
    glm::vec2 max{0.0f, 0.0f};
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // only glyphs with ink
    glm::vec2 size{0.0f, 0.0f};       // the widest line and the height of all lines
    int lineCount = 0;
};

// Decodes UTF-8; a malformed byte becomes U+FFFD rather than ending the text.
std::u32string decodeUtf8(std::string_view text);

TextLayout layoutText(Font& font, std::string_view utf8, const TextLayoutSettings& settings);

}  // namespace atelier
