/*
 * Copies pictures into shared pages and returns the page with the texture coordinates of the
 * copied area. A new picture goes to the first page with room, either on its open shelf or on a
 * new shelf after it; if none has room, a fresh page is added. Only the last shelf of a page is
 * open, so space left at the end of earlier shelves is not used again.
 */
#include "platform/render/texture_atlas.h"

namespace atelier {

TextureAtlas::Placement TextureAtlas::place(Page& page, int x, int y, int width, int height,
                                            const std::uint8_t* rgba) const {
    page.texture->write(x, y, width, height, rgba);
    const float w = static_cast<float>(page.texture->width());
    const float h = static_cast<float>(page.texture->height());
    Placement placement;
    placement.page = page.texture;
    // Coordinates cover the picture alone, without its padding: x 2 and width 100 on a 1024 page
    // give 2/1024 to 102/1024.
    placement.uvMin = {static_cast<float>(x) / w, static_cast<float>(y) / h};
    placement.uvMax = {static_cast<float>(x + width) / w, static_cast<float>(y + height) / h};
    return placement;
}

std::optional<TextureAtlas::Placement> TextureAtlas::add(int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return std::nullopt;
    const int paddedW = width + padding_;
    const int paddedH = height + padding_;
    // Padding is needed on both sides, so with the default 1024 and 2 the largest shared side is
    // 1020.
    if (paddedW + padding_ > pageSize_ || paddedH + padding_ > pageSize_) {
        Page own;
        own.texture = std::make_shared<CpuTexture>(width, height);
        own.shelfY = height;
        own.cursorX = width;
        pages_.push_back(own);
        return place(pages_.back(), 0, 0, width, height, rgba);
    }
    for (Page& page : pages_) {
        if (page.texture->width() != pageSize_) continue;
        // The open shelf, or a new one below it.
        if (page.cursorX + paddedW <= pageSize_ &&
            page.shelfY + std::max(page.shelfHeight, paddedH) <= pageSize_) {
            const int x = page.cursorX;
            page.cursorX += paddedW;
            // The open shelf may still grow taller, since nothing has been placed beyond it.
            page.shelfHeight = std::max(page.shelfHeight, paddedH);
            return place(page, x, page.shelfY, width, height, rgba);
        }
        const int nextShelf = page.shelfY + page.shelfHeight;
        if (nextShelf + paddedH <= pageSize_ && padding_ + paddedW <= pageSize_) {
            page.shelfY = nextShelf;
            page.shelfHeight = paddedH;
            page.cursorX = padding_ + paddedW;
            return place(page, padding_, page.shelfY, width, height, rgba);
        }
    }
    Page fresh;
    fresh.texture = std::make_shared<CpuTexture>(pageSize_, pageSize_);
    fresh.shelfY = padding_;
    fresh.shelfHeight = paddedH;
    fresh.cursorX = padding_ + paddedW;
    pages_.push_back(fresh);
    return place(pages_.back(), padding_, padding_, width, height, rgba);
}

}  // namespace atelier
