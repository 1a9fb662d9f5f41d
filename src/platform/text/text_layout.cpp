/*
 * Turns UTF-8 text into positioned glyphs for one font, size and box. layoutText() decodes the
 * bytes to code points, breakLines() splits them into measured lines, and placeLines() converts
 * each line to glyph rectangles relative to the box's lower-left corner. Breaking and placing both
 * take advances and kerning from the same font and size through GlyphMeasure, so the width used to
 * wrap and align a line matches the pen's path when its glyphs are placed.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace atelier {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Chinese, Japanese and Korean scripts and their punctuation break between any two characters.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that must not start a line.
bool closesLine(char32_t c) {
    switch (c) {
        case U'，':
        case U'。':
        case U'！':
        case U'？':
        case U'、':
        case U'；':
        case U'：':
        case U'）':
        case U'」':
        case U'』':
        case U'”':
        case U'’':
        case U',':
        case U'.':
        case U'!':
        case U'?':
        case U')':
            return true;
        default:
            return false;
    }
}

struct Line {
    std::vector<char32_t> chars;
    float width = 0.0f;
};

// Advances of one font at one size, kerning included.
struct GlyphMeasure {
    // Held by reference, so a GlyphMeasure must not outlive the font it measures.
    Font& font;
    int size;

    // A `previous` of 0 marks the start of a line, where there is no pair to kern.
    float advance(char32_t previous, char32_t c) const {
        return font.glyph(c, size).advance + (previous ? font.kerning(previous, c, size) : 0.0f);
    }
    float width(const std::vector<char32_t>& chars) const {
        float w = 0.0f;
        char32_t previous = 0;
        for (char32_t c : chars) {
            w += advance(previous, c);
            previous = c;
        }
        return w;
    }
};

// Where a full line may break before `next` comes: after its last space, or between characters that allow
// it; none when the line has no such place.
std::optional<std::size_t> breakPoint(const std::vector<char32_t>& chars, char32_t next) {
    // Scans backwards so that as much as possible stays on the line. With "ab cd" and next 'e', k
    // = 5 and 4 fail and k = 3 follows the space, so "cd" moves down. k never reaches 0, which
    // would leave nothing on the current line.
    for (std::size_t k = chars.size(); k > 0; --k) {
        const char32_t before = chars[k - 1];
        const char32_t after = k < chars.size() ? chars[k] : next;
        // A break before closing punctuation is refused unless a space precedes it, so the
        // character ahead of it moves down too: for 你好 followed by ，the cut is 1, and 好， starts
        // the next line.
        if (before == U' ' || ((breaksAnywhere(before) || breaksAnywhere(after)) && !closesLine(after)))
            return k;
    }
    return std::nullopt;
}

// Breaks the text into lines: at newlines, and where the box is full at the last break opportunity.
std::vector<Line> breakLines(const std::u32string& text, const GlyphMeasure& measure, float maxWidth) {
    // Starting with one line means empty text still yields a line, which placeLines() relies on
    // when it subtracts 1 from the line count.
    std::vector<Line> lines(1);
    for (const char32_t c : text) {
        // Dropped so that "\r\n" counts as a single break.
        if (c == U'\r') continue;
        if (c == U'\n') {
            lines.emplace_back();
            continue;
        }
        Line& line = lines.back();
        const float next = line.width + measure.advance(line.chars.empty() ? 0 : line.chars.back(), c);
        // The slack absorbs float rounding in the summed width. The first character is accepted
        // even if it is wider than the box, so a very narrow box still gets one character per
        // line. A space may hang past the edge, so that it doesn't open the next line.
        if (next <= maxWidth + 0.01f || line.chars.empty() || (c == U' ')) {
            line.chars.push_back(c);
            line.width = next;
            continue;
        }
        Line carried;
        const std::optional<std::size_t> cut = breakPoint(line.chars, c);
        // Without a cut, or with one at the very end, nothing is carried over and the new line
        // starts with c alone. A long word without break points is therefore split right where the
        // box is full.
        if (cut && *cut < line.chars.size()) {
            carried.chars.assign(line.chars.begin() + static_cast<std::ptrdiff_t>(*cut), line.chars.end());
            line.chars.resize(*cut);
        }
        while (!line.chars.empty() && line.chars.back() == U' ') line.chars.pop_back();
        // Measured again because the cut and the trimmed spaces took their advances and kerning
        // with them.
        line.width = measure.width(line.chars);
        carried.chars.push_back(c);
        carried.width = measure.width(carried.chars);
        // This may reallocate the vector and invalidate `line`, so it has to come after the last
        // use of that reference.
        lines.push_back(std::move(carried));
    }
    return lines;
}

// Places the glyphs of the lines in the box by the alignment, on whole pixels, and sizes the block.
void placeLines(const std::vector<Line>& lines, const GlyphMeasure& measure, const FontMetrics& metrics,
                const TextLayoutSettings& settings, TextLayout& layout) {
    Font& font = measure.font;
    const int size = measure.size;
    layout.lineCount = static_cast<int>(lines.size());
    const float lineStep = metrics.lineHeight * settings.lineSpacing;
    // Steps lie only between baselines; the outer edges come from the ascender and descender.
    // Three lines with step 20, ascender 15 and descender 5 make 2 * 20 + 15 + 5 = 60.
    const float blockHeight =
        lineStep * static_cast<float>(lines.size() - 1) + metrics.ascender + metrics.descender;
    for (const Line& line : lines) layout.size.x = std::max(layout.size.x, line.width);
    layout.size.y = blockHeight;

    // Depends on the declaration order of TextAnchor, three columns per row: MiddleRight is 5,
    // giving column 2 and row 1.
    const int anchor = static_cast<int>(settings.alignment);
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    // The y of the block's upper edge, with y growing upwards from the box's bottom. A block of 60
    // in a box of 100 has its top at 100, 80 or 60. A block taller than the box spills over;
    // nothing is clipped.
    const float top = row == 0   ? settings.box.y
                      : row == 1 ? (settings.box.y + blockHeight) * 0.5f
                                 : blockHeight;
    float baseline = top - metrics.ascender;
    for (const Line& line : lines) {
        float pen = column == 0   ? 0.0f
                    : column == 1 ? (settings.box.x - line.width) * 0.5f
                                  : settings.box.x - line.width;
        // Whole pixels keep the glyphs crisp.
        pen = std::round(pen);
        // Only the copy is rounded. `baseline` keeps its fraction, so rounding errors don't add up
        // from line to line.
        const float y = std::round(baseline);
        char32_t previous = 0;
        for (char32_t c : line.chars) {
            if (previous) pen += font.kerning(previous, c, size);
            const Glyph& g = font.glyph(c, size);
            // A glyph without ink places nothing but still moves the pen below.
            if (g.page) {
                PlacedGlyph placed;
                // Stores an address, not a copy, so the font's Glyph must stay in place as long as
                // the layout is used.
                placed.glyph = &g;
                placed.min = {pen + g.bearing.x, y + g.bearing.y - g.size.y};
                placed.max = placed.min + g.size;
                layout.glyphs.push_back(placed);
            }
            pen += g.advance;
            previous = c;
        }
        baseline -= lineStep;
    }
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point or replacement consumes at least one byte, so the byte count is an upper
    // bound.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
        if (byte < 0x80) {
            cp = byte;
            length = 1;
        } else if ((byte & 0xE0) == 0xC0) {
            cp = byte & 0x1F;
            length = 2;
        } else if ((byte & 0xF0) == 0xE0) {
            cp = byte & 0x0F;
            length = 3;
        } else if ((byte & 0xF8) == 0xF0) {
            cp = byte & 0x07;
            length = 4;
        } else {
            // A continuation byte without a lead, or a byte from 0xF8 up, can't start a sequence.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // Checked first so that a sequence cut off by the end of the text is never read past it.
        // For E4 BD A0, cp goes 0x4, 0x13D, 0x4F60.
        bool ok = i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(kReplacement);
            // Skips only the lead byte, so a valid character right after it survives: E4 41
            // decodes to U+FFFD and 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

TextLayout layoutText(Font& font, std::string_view utf8, const TextLayoutSettings& settings) {
    const int size = std::clamp(settings.fontSize, 1, 512);
    const std::u32string text = decodeUtf8(utf8);
    const FontMetrics metrics = font.metrics(size);
    const GlyphMeasure measure{font, size};
    // With wrapping off or a box without width, the limit is infinite and only newlines break
    // lines.
    const float maxWidth = settings.wrap && settings.box.x > 0.0f ? settings.box.x : INFINITY;
    const std::vector<Line> lines = breakLines(text, measure, maxWidth);

    TextLayout layout;
    placeLines(lines, measure, metrics, settings, layout);
    return layout;
}

}  // namespace atelier
