#include "platform/ui/text.h"

#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace atelier {

float Text::preferredWidth() const {
    Font* font = gameFont();
    if (!font || text.empty()) return 0.0f;
    TextLayoutSettings settings;
    settings.fontSize = fontSize;
    settings.wrap = false;
    settings.lineSpacing = lineSpacing;
    return layoutText(*font, text, settings).size.x;
}

float Text::preferredHeight() const {
    Font* font = gameFont();
    if (!font || text.empty()) return 0.0f;
    TextLayoutSettings settings;
    settings.fontSize = fontSize;
    settings.wrap = wrap;
    settings.lineSpacing = lineSpacing;
    if (isAttached())
        if (auto* rect = gameObject().getComponent<RectTransform>()) settings.box = rect->size();
    return layoutText(*font, text, settings).size.y;
}

void Text::draw(const GraphicContext& context, const RectTransform& rectTransform) const {
    Font* font = gameFont();
    if (!font || text.empty()) return;
    const UIRect r = rectTransform.rect();
    TextLayoutSettings settings;
    settings.fontSize = fontSize;
    settings.alignment = alignment;
    settings.wrap = wrap;
    settings.lineSpacing = lineSpacing;
    settings.box = r.size;
    const TextLayout layout = layoutText(*font, text, settings);
    auto emit = [&](glm::vec2 offset, Color tint) {
        for (const PlacedGlyph& g : layout.glyphs)
            context.addRect(r.min + g.min + offset, r.min + g.max + offset, g.glyph->uvMin, g.glyph->uvMax,
                            tint, g.glyph->page);
    };
    if (shadow) emit(shadowOffset, shadowColor.withAlpha(shadowColor.a * color.a));
    emit({0.0f, 0.0f}, color);
}

}  // namespace atelier
