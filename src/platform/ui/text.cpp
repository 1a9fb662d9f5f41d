/*
 * Measures and draws a text element. Both measurements and the drawing build their settings in
 * layoutSettings and pass them to layoutText, so a measured size and the drawn glyphs follow the
 * same font size, spacing and alignment. Without a font or with an empty text, the sizes are zero
 * and nothing is drawn.
 */
#include "platform/ui/text.h"

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace atelier {
namespace {

// The layout of a text element in a box of `box`; the alignment places glyphs, it does not change sizes.
TextLayoutSettings layoutSettings(const Text& element, glm::vec2 box) {
    TextLayoutSettings settings;
    settings.fontSize = element.fontSize;
    settings.alignment = element.alignment;
    settings.wrap = element.wrap;
    settings.lineSpacing = element.lineSpacing;
    settings.box = box;
    return settings;
}

}  // namespace

float Text::preferredWidth() const {
    Font* font = gameFont();
    if (!font || text.empty()) return 0.0f;
    TextLayoutSettings settings = layoutSettings(*this, glm::vec2(0.0f));
    settings.wrap = false;  // the width the text would take on one line
    return layoutText(*font, text, settings).size.x;
}

float Text::preferredHeight() const {
    Font* font = gameFont();
    if (!font || text.empty()) return 0.0f;
    TextLayoutSettings settings = layoutSettings(*this, glm::vec2(0.0f));
    // Wrapping depends on the width available, so the height holds only for the rectangle's
    // present size and must be asked again once the width changes.
    if (isAttached())
        if (auto* rect = gameObject().getComponent<RectTransform>()) settings.box = rect->size();
    return layoutText(*font, text, settings).size.y;
}

void Text::draw(const GraphicContext& context, const RectTransform& rectTransform) const {
    Font* font = gameFont();
    if (!font || text.empty()) return;
    const UIRect r = rectTransform.rect();
    const TextLayout layout = layoutText(*font, text, layoutSettings(*this, r.size));
    // Glyph boxes are relative to the rectangle's minimum corner, hence r.min is added to both
    // corners; the offset moves the whole text without a second layout.
    auto emit = [&](glm::vec2 offset, Color tint) {
        for (const PlacedGlyph& g : layout.glyphs)
            context.addRect(r.min + g.min + offset, r.min + g.max + offset, g.glyph->uvMin, g.glyph->uvMax,
                            tint, g.glyph->page);
    };
    // Added before the text so that the text covers it. The alphas multiply, so the shadow fades
    // with its text: 0.35 under a text at 0.5 gives about 0.18.
    if (shadow) emit(shadowOffset, shadowColor.withAlpha(shadowColor.a * color.a));
    emit({0.0f, 0.0f}, color);
}

}  // namespace atelier
