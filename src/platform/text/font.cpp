/*
 * Rasterises characters with FreeType the first time they are asked for, packs their pixels into a
 * texture atlas and answers repeat requests from a map. A single face serves all pixel sizes, so
 * glyph(), metrics() and kerning() each select their size through setSize() before reading from
 * it. That selected size, the atlas and the maps are shared state changed without a lock; only the
 * first load in gameFont() is guarded against concurrent callers.
 */
#include "platform/text/font.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <spdlog/spdlog.h>

namespace atelier {
namespace {

constexpr const char* kGameFontPaths[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
};

// The clamped size is also the cache key, so out-of-range requests share the entry of the nearest
// bound: 0 is treated as 1 and 600 as 512.
int clampSize(int pixelSize) {
    return std::clamp(pixelSize, 1, 512);
}

// FreeType gives these distances in 64ths of a pixel: 96 becomes 1.5.
float fromFixed(FT_Pos value) {
    return static_cast<float>(value) / 64.0f;
}

}  // namespace

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // 0 means no size is selected yet; clampSize() never yields 0, so the first setSize() always
    // reaches FreeType.
    int currentSize = 0;
    TextureAtlas atlas{1024, 1};
    // Entries are never erased and map nodes do not move, so references handed out by glyph() stay
    // valide as more glyphs are added.
    std::map<std::pair<int, char32_t>, Glyph> glyphs;
    std::map<int, FontMetrics> metrics;

    // The face goes first, because closing the library also frees its faces. Either may be null
    // when load() gives up half-way.
    ~Impl() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    bool setSize(int size) {
        if (size == currentSize) return true;
        // A refused size leaves currentSize as it was, so the next call tries again.
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) return false;
        currentSize = size;
        return true;
    }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::load(const std::string& path, int faceIndex, std::string* error) {
    auto impl = std::make_unique<Impl>();
    if (FT_Init_FreeType(&impl->library) != 0) {
        if (error) *error = "FreeType could not start";
        return nullptr;
    }
    if (FT_New_Face(impl->library, path.c_str(), faceIndex, &impl->face) != 0) {
        if (error) *error = "font " + path + " (face " + std::to_string(faceIndex) + ") could not be opened";
        return nullptr;
    }
    FT_Select_Charmap(impl->face, FT_ENCODING_UNICODE);
    return std::unique_ptr<Font>(new Font(std::move(impl)));
}

bool Font::hasGlyph(char32_t codepoint) const {
    // Index 0 is FreeType's answer for a character the face lacks.
    return FT_Get_Char_Index(impl_->face, codepoint) != 0;
}

const Glyph& Font::glyph(char32_t codepoint, int pixelSize) {
    const int size = clampSize(pixelSize);
    auto key = std::make_pair(size, codepoint);
    auto found = impl_->glyphs.find(key);
    if (found != impl_->glyphs.end()) return found->second;

    Glyph glyph;
    FT_Face face = impl_->face;
    if (impl_->setSize(size) && FT_Load_Char(face, codepoint, FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.advance = fromFixed(slot->advance.x);
        glyph.bearing = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
        const int w = static_cast<int>(bitmap.width);
        const int h = static_cast<int>(bitmap.rows);
        // A space has an advance but no pixels, so it takes no atlas room.
        if (w > 0 && h > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            // White ink whose alpha is the coverage: the text colour tints it.
            std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4,
                                           255);
            // Source rows are pitch bytes apart, which may differ from w: with w 5 and pitch 8,
            // row 2 starts at byte 16, while its first alpha lands at (2*5+0)*4+3 = 43.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3] =
                        bitmap.buffer[static_cast<std::ptrdiff_t>(y) * bitmap.pitch + x];
            if (auto placed = impl_->atlas.add(w, h, rgba.data())) {
                glyph.page = placed->page;
                glyph.uvMin = placed->uvMin;
                glyph.uvMax = placed->uvMax;
                glyph.size = {static_cast<float>(w), static_cast<float>(h)};
            }
        }
    }
    // Failures are cached too, so a glyph that could not be rendered or placed is not tried again.
    return impl_->glyphs.emplace(key, glyph).first->second;
}

FontMetrics Font::metrics(int pixelSize) {
    const int size = clampSize(pixelSize);
    auto found = impl_->metrics.find(size);
    if (found != impl_->metrics.end()) return found->second;
    FontMetrics m;
    if (impl_->setSize(size)) {
        const FT_Size_Metrics& sm = impl_->face->size->metrics;
        m.ascender = fromFixed(sm.ascender);
        // FreeType's descender is normally negative, below the baseline; -256 is stored as 4.
        m.descender = -fromFixed(sm.descender);
        m.lineHeight = fromFixed(sm.height);
    }
    // Fallbacks for values that are not positive: size 20 gets a line height of 24 and an ascender
    // of 18.
    if (!(m.lineHeight > 0.0f)) m.lineHeight = static_cast<float>(size) * 1.2f;
    if (!(m.ascender > 0.0f)) m.ascender = static_cast<float>(size) * 0.9f;
    return impl_->metrics.emplace(size, m).first->second;
}

float Font::kerning(char32_t left, char32_t right, int pixelSize) {
    FT_Face face = impl_->face;
    if (!FT_HAS_KERNING(face) || !impl_->setSize(clampSize(pixelSize))) return 0.0f;
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                       FT_KERNING_DEFAULT, &delta) != 0)
        return 0.0f;
    return fromFixed(delta.x);
}

Font* gameFont() {
    static std::once_flag once;
    static std::unique_ptr<Font> font;
    // A failed load also counts as done: it is logged once, and each later call returns null
    // without trying the paths again.
    std::call_once(once, [] {
        std::string errors;
        for (const char* path : kGameFontPaths) {
            std::string error;
            font = Font::load(path, 0, &error);
            if (font) return;
            errors += (errors.empty() ? "" : "; ") + error;
        }
        spdlog::error("the game font is missing ({}): texts draw nothing", errors);
    });
    return font.get();
}

}  // namespace atelier
